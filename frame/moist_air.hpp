// Moist air. Temperatures are in °C, water contents in kg per kg of dry air, relative humidities in %.
#pragma once

#include "frame/real.hpp"

namespace quendo {

constexpr Real zeroCelsius = 273.15;     // K
constexpr Real dryAirGasConstant = 287;  // J/(kg K)
constexpr Real molarMassRatio = 0.622;   // water to dry air
constexpr Real pascalsPerBar = 100000;

/// Specific enthalpy, kJ per kg of dry air.
constexpr Real CALC_ENTHALPY(Real temperature, Real waterContent) {
    return 1.005 * temperature + (1.86 * temperature + 2500) * waterContent;
}

/// The temperature of air with an enthalpy and a water content, the inverse of CALC_ENTHALPY.
constexpr Real temperatureOfEnthalpy(Real enthalpy, Real waterContent) {
    return (enthalpy - 2500 * waterContent) / (1.005 + 1.86 * waterContent);
}

/// The water content of air with a vapour pressure, both pressures in the same unit.
constexpr Real waterContentAtVapour(Real vapourPressure, Real airPressure) {
    return molarMassRatio * vapourPressure / (airPressure - vapourPressure);
}

/// The water content at a relative humidity; `pressure` in Pa.
Real CALC_HUMIDITY_RATIO(Real temperature, Real relativeHumidity, Real pressure);

/// The relative humidity, above 100 for supersaturated air; `pressure` in Pa.
Real CALC_RELATIVE_HUMIDITY(Real temperature, Real waterContent, Real pressure);

/// Whether the relative humidity is 101 % or more, so that the air cannot leave an exchanger like that.
bool isOversaturated(Real temperature, Real waterContent, Real pressure);

/// Saturation pressure over water, bar.
Real CALC_SATURATION_PRESSURE_BAR(Real temperature);

/// The same by the shorter constants, from which water content and relative humidity are found.
Real shortFitSaturationPressure(Real temperature);

/// The dew point by bisection, to 1e-6 bar; −273 for dry air. `saturationPressure` is that at `temperature`, in bar.
/// It fails with CODE_PLATE_NOT_CONVERGED for supersaturated air, which has no dew point below its temperature.
Real FIND_DEW_POINT(Real relativeHumidity, Real saturationPressure, Real temperature);

struct AirProperties {
    Real heatCapacity;  // J/(kg K)
    Real conductivity;  // W/(m K)
    Real viscosity;     // Pa s
};

/// Quadratic fits for dry air.
constexpr AirProperties CALC_AIR_PROPERTIES(Real temperature) {
    const Extended t = temperature;
    return {.heatCapacity = 1006.23 + 0.0254454 * t + 0.000359999 * (t * t),
            .conductivity = 0.001 * (24.5036 + 0.0739522 * t - 9.037729e-06 * (t * t)),
            .viscosity = 1e-06 * (17.0476 + 0.0474544 * t - 2.31323e-05 * (t * t))};
}

/// Density in kg/m³, as a mixture of two ideal gases; both pressures in Pa.
constexpr Real CALC_HUMID_AIR_DENSITY(Real pressure, Real vapourPressure, Real temperature) {
    constexpr Real vapourGasConstant = 462;  // J/(kg K)
    const Extended kelvin = temperature + zeroCelsius;
    return (pressure - vapourPressure) / (kelvin * dryAirGasConstant) + vapourPressure / (kelvin * vapourGasConstant);
}

}  // namespace quendo
