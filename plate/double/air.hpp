// Moist air as the double series sees it. Temperatures are in °C, pressures in Pa, water contents in kg/kg dry air.
#pragma once

#include "frame/moist_air.hpp"
#include "frame/real.hpp"
#include "plate/correlations/saturated_air.hpp"

namespace quendo::double_series {

// The formulas that are the same everywhere in the library
inline constexpr auto& CALC_DOUBLE_ENTHALPY = CALC_ENTHALPY;
inline constexpr auto& CALC_DOUBLE_AIR_PROPERTIES = CALC_AIR_PROPERTIES;
inline constexpr auto& CALC_DOUBLE_HUMIDITY_RATIO = waterContentAtVapour;
inline constexpr auto& CALC_DOUBLE_DEW_POINT = fittedDewPointOf;

/// kg/m³. The series takes all air as dry for its density.
constexpr Real CALC_DOUBLE_AIR_DENSITY(Real pressure, Real temperature) {
    return CALC_HUMID_AIR_DENSITY(pressure, 0, temperature);
}

constexpr Real CALC_DOUBLE_VAPOUR_PRESSURE(Real waterContent, Real pressure) {
    return pressure * waterContent / (waterContent + molarMassRatio);
}

/// Over water.
Real CALC_DOUBLE_SATURATION_PRESSURE(Real temperature);

Real saturatedWaterContent(Real temperature, Real pressure);

struct MoistAir {
    Real temperature;
    Real vapourPressure;
    Real waterContent;
    Real enthalpy;  // kJ/kg dry air
    Real dewPoint;
};

/// `relativeHumidity` in %.
MoistAir moistAirAt(Real temperature, Real relativeHumidity, Real pressure);

/// The share of the heat given off by condensing air that is sensible: its enthalpy drop without condensation over
/// that with it. `filmTemperature` lies between the condensate's and the outlet's.
Real CALC_SENSIBLE_HEAT_RATIO(const MoistAir& inlet, Real outletTemperature, Real filmTemperature, Real pressure);

}  // namespace quendo::double_series
