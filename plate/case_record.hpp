// One operating point of a single-series exchanger, checked and in the units of the models.
#pragma once

#include <string_view>

#include "frame/real.hpp"
#include "frame/result_codes.hpp"
#include "plate/hot_and_cold.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

/// The density at which a host's mass flows count as volume flows, kg/m³.
constexpr Real standardAirDensity = 1.2;

struct PlateInlet {
    Real volumeFlow;        // m³/h of standard air
    Real temperature;       // °C
    Real relativeHumidity;  // %
};

struct CASE_RECORD {
    HotAndCold<PlateInlet> inlet;
    Real packLengthMm;
    int exchangerCount = 1;
    int damperCode = 0;
    Real moduleCount;
    Real inletAirPressure;    // Pa
    Real pressureDifference;  // Pa, cold less hot, as far as it deflects the plates
    Real correctionPercent;   // 0 to 50
    bool cellModel = false;
};

CASE_RECORD BUILD_CASE_RECORD(std::string_view modelKey, const PLATE_INPUTS& inputs);

/// Finds the module count of a case that has none.
void STORE_MODULE_COUNT(CASE_RECORD& plateCase, Real longestModule);

/// CODE_OK, or why no model can be rated with this air: an air pressure or a water content out of range.
ResultCode checkInletAir(const PLATE_INPUTS& inputs);

}  // namespace quendo
