// What a host asks of the wheel selection run. The fields of each record stand in the order of the host's array.
#pragma once

#include <string_view>

#include "frame/real.hpp"

namespace quendo {

/// Elements 1 to 10 of the host's inputs.
struct WHEEL_SELECTION_INPUTS {
    Real exhaustMassFlow;           // kg/s
    Real exhaustInletPressure;      // Pa, gauge
    Real exhaustInletTemperature;   // °C
    Real exhaustInletWaterContent;  // kg/kg dry air
    Real supplyMassFlow;            // kg/s
    Real supplyInletPressure;       // Pa, gauge
    Real supplyInletTemperature;    // °C
    Real supplyInletWaterContent;   // kg/kg dry air
    Real airPressure;               // Pa, absolute
    Real balanceOnExhaustFlow;
};

struct WHEEL_SELECTION_LIMITS {
    Real maxDiameter;      // mm; not read when the space is given
    Real minDiameter;      // mm
    Real minPressureLoss;  // Pa
    Real maxPressureLoss;  // Pa
    Real maxPrice;
    Real minTemperatureEfficiencyPercent;
    Real minWaterContentEfficiencyPercent;
    Real pressureDifference;  // Pa between the streams
    Real diameterStep;        // mm
    Real availableWidth;      // mm
    Real availableHeight;     // mm
};

inline bool isSpaceGiven(const WHEEL_SELECTION_LIMITS& limits) {
    return limits.availableWidth > 0 && limits.availableHeight > 0;
}

struct WHEEL_SELECTION_OPTIONS {
    Real casingOption;  // 0 no casing; 1 and 2 the two kinds of casing; 3 and 4 their second variants
    Real orientation;   // 0 horizontal, 1 vertical
    Real optionCodeB;
    Real rotorTypeCode;  // 1 asks for the preset equipment of each family
    Real optionCodeA;
    Real driveCode;
    Real optionCodeC;
    Real optionFlags;
};

struct WheelSelectionRequest {
    WHEEL_SELECTION_INPUTS inputs;
    WHEEL_SELECTION_LIMITS limits;
    WHEEL_SELECTION_OPTIONS options;
    bool limitsExhaustSide = false;     // the efficiency limits apply to the exhaust side, not to the supply side
    std::string_view materialCodeList;  // "0,1,6"
    std::string_view wellHeightList;    // mm: "1.6,2"; empty or "ALL" for all
    std::string_view familyCodeList;    // "O,EV"; empty for all
};

}  // namespace quendo
