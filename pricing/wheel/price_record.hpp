// The wheel as both price models read it: the host's request with its codes as integers.
#pragma once

#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

constexpr int NO_CASING = 0;
constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;
constexpr int DRIVE_R = 1;  // the drive belts, by their letters in the order code
constexpr int DRIVE_P = 2;

struct WHEEL_PRICE_RECORD {
    int rotorMaterialCode;
    Real rotorDiameter;  // m
    Real diameterMm;
    Real wellHeight;  // m
    Real rotorDepth;  // m
    int casingVariantFlag;
    int casingCode;
    Real casingWidth;   // m, as requested
    Real casingHeight;  // m, as requested
    int casingConstructionCode;
    int rotorTypeCode;
    int optionCodeA;
    int optionCodeB;
    int driveCode;
    int optionFlags;
    int optionCodeC;
    int orientation;
    int wheelConstructionCode;  // 10 in place of 0
    int priceOptionFlag;
};

WHEEL_PRICE_RECORD PACK_WHEEL_PRICE_RECORD(const WHEEL_PRICE_INPUTS& inputs);

constexpr bool hasDrive(const WHEEL_PRICE_RECORD& wheel) {
    return wheel.driveCode == DRIVE_R || wheel.driveCode == DRIVE_P;
}

/// In m; 0 where a measure is not known.
struct CasingSize {
    Real width, height, depth;
};

constexpr bool IS_ROTOR_TYPE_11_TO_15(int type) { return type >= 11 && type <= 15; }
constexpr bool IS_ROTOR_TYPE_16_TO_20(int type) { return type >= 16 && type <= 20; }
constexpr bool IS_ROTOR_TYPE_11_TO_20(int type) { return type >= 11 && type <= 20; }

}  // namespace quendo::wheelprice
