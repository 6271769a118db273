// The request and the answer of a wheel price. The fields stand in the order of the host's arrays.
#pragma once

#include <array>
#include <string>

#include "frame/real.hpp"
#include "frame/records.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

// Warnings of the cost model, which come with complete figures. For plates these numbers mean something else.
constexpr ResultCode CODE_WHEEL_PRICE_RANGE = 1001;
constexpr ResultCode CODE_WHEEL_PRICE_OPTION_SMALL = 1002;
constexpr ResultCode CODE_WHEEL_PRICE_OPTION_LARGE = 1003;
constexpr ResultCode CODE_WHEEL_PRICE_TYPE7_LARGE = 1004;

/// Elements 1 to 20 of the host's inputs. The public header lists the values of the codes.
struct WHEEL_PRICE_INPUTS {
    Real rotorMaterialCode;
    Real rotorDiameter;  // m
    Real wellHeight;     // m
    Real rotorDepth;     // m
    Real casingVariantFlag;
    Real casingCode;
    Real casingWidth;   // m; 0 to have it derived
    Real casingHeight;  // m; likewise
    Real casingConstructionCode;
    Real rotorTypeCode;
    Real optionCodeA;
    Real optionCodeB;
    Real driveCode;
    Real optionFlags;
    Real discountPercent;
    Real optionCodeC;
    Real orientation;
    Real wheelConstructionCode;
    Real priceOptionFlag;  // cost model only
    Real reserved20;
};
static_assert(elementCount<WHEEL_PRICE_INPUTS> == 20);

struct WHEEL_PRICE_RESULTS {
    Real resultCode;
    WHEEL_PRICE_INPUTS inputsEcho;  // what the price model does not read stays 0
    Real rotorPrice;                // list price; in the cost model that of the whole wheel
    Real rotorPriceNet;
    Real casingPrice;  // list price of casing, drive and options; 0 in the cost model
    Real casingPriceNet;
    Real wheelMass;     // kg
    Real casingWidth;   // m
    Real casingHeight;  // m
    Real casingDepth;   // m
    std::array<Real, 22> reserved29;
};
static_assert(elementCount<WHEEL_PRICE_RESULTS> == 51);

struct WheelPrice {
    WHEEL_PRICE_RESULTS results;
    std::string orderCode;
};

}  // namespace quendo
