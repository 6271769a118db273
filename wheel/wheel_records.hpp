// The request and the answer of a wheel rating. The fields stand in the order of the host's arrays.
#pragma once

#include <array>

#include "frame/real.hpp"
#include "frame/records.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

constexpr ResultCode CODE_WHEEL_FROST = 1301;
constexpr ResultCode CODE_WHEEL_CONDENSATION = 1302;
constexpr ResultCode CODE_WHEEL_PRESSURE_LOSS_OVER_300 = 1303;
constexpr ResultCode CODE_WHEEL_PRESSURE_LOSS_TOO_LOW = 1304;
constexpr ResultCode CODE_EXHAUST_AIR_OVERSATURATED = 1305;
constexpr ResultCode CODE_SUPPLY_AIR_OVERSATURATED = 1306;
constexpr ResultCode CODE_WHEEL_NOT_OFFERED = 1307;
constexpr ResultCode CODE_WHEEL_PRESSURE_LOSS_OVER_250 = 1308;

/// Elements 1 to 20 of the host's inputs.
struct WHEEL_INPUTS {
    Real exhaustMassFlow;           // kg/s
    Real exhaustInletPressure;      // Pa, gauge
    Real exhaustInletTemperature;   // °C
    Real exhaustInletWaterContent;  // kg/kg dry air
    Real supplyMassFlow;            // kg/s
    Real supplyInletPressure;       // Pa, gauge
    Real supplyInletTemperature;    // °C
    Real supplyInletWaterContent;   // kg/kg dry air
    Real rotorMaterialCode;
    Real rotorDiameter;       // m
    Real rotorSpeed;          // rpm
    Real wellHeight;          // m
    Real rotorDepth;          // m
    Real pressureDifference;  // Pa between the streams
    Real reserved15;
    Real airPressure;  // Pa, absolute
    Real blockedFacePercent;
    Real wheelConstructionCode;
    Real blockedFaceCode;
    Real balanceOnExhaustFlow;  // the flow at which the class is found: 0 supply, else exhaust
};
static_assert(elementCount<WHEEL_INPUTS> == 20);

/// The host's two flag bytes. They choose among the fits of `pressureDifferenceFactor` and `materialFigure`.
struct WheelFlags {
    int option;        // byte A; not 0: the variants for a wheel with options
    int quadraticFit;  // byte B; not 0: one quadratic fit for all wheels
};

struct WHEEL_RESULTS {
    Real resultCode;
    WHEEL_INPUTS inputsEcho;             // as used; its last field stays 0
    Real exhaustMassFlow;                // kg/s
    Real exhaustOutletPressure;          // Pa, gauge
    Real exhaustOutletTemperature;       // °C
    Real exhaustOutletWaterContentCopy;  // inline model only
    Real supplyMassFlow;                 // kg/s
    Real supplyOutletPressure;           // Pa, gauge
    Real supplyOutletTemperature;        // °C
    Real supplyOutletWaterContent;       // kg/kg dry air
    Real totalPower;                     // W
    Real condensateFlow;                 // kg/s
    Real exhaustTemperatureEfficiency;   // fraction
    Real supplyTemperatureEfficiency;    // fraction
    Real exhaustDewPoint;                // °C
    Real wheelWeight;                    // kg; inline model only
    Real exhaustChannelVelocity;         // m/s
    Real supplyChannelVelocity;          // m/s
    Real exhaustFaceVelocity;            // m/s
    Real supplyFaceVelocity;             // m/s
    Real exhaustWaterContentEfficiency;  // fraction
    Real supplyWaterContentEfficiency;   // fraction
    Real exhaustOutletWaterContent;      // kg/kg dry air
    Real exhaustOutletPressureStandard;  // Pa, with the loss for standard air
    Real supplyOutletPressureStandard;   // Pa, likewise
    Real sensiblePower;                  // W
    Real latentPower;                    // W
    Real pressureDifferenceFactor;
    Real materialFigure;
    std::array<Real, 2> reserved48;
    Real recoveryClass;                      // 1 to 5
    Real ratingNetEfficiency;                // %; this and the following: detailed model only
    Real ratingSupplyTemperatureEfficiency;  // fraction
    Real exhaustEnthalpyEfficiency;          // fraction
    Real supplyEnthalpyEfficiency;           // fraction
};
static_assert(elementCount<WHEEL_RESULTS> == 55);

}  // namespace quendo
