// Moist air as the inline wheel model was calibrated with it. Air pressures are in Pa, relative humidities in %.
#pragma once

#include "wheel/streams.hpp"

namespace quendo::wheel::inlined {

struct AirState {
    Real waterContent;  // kg/kg dry air
    Real enthalpy;      // kJ/kg dry air
    Real dewPoint;      // °C
};

/// The state of air with a given relative humidity.
AirState SOLVE_WHEEL_AIR_STATE(Real temperature, Real airPressure, Real relativeHumidity);

Real relativeHumidityOf(const Air& air, Real airPressure);

struct TransportProperties {
    Real heatCapacity;  // J/(kg K)
    Real conductivity;  // W/(m K)
    Real viscosity;     // Pa s
    Real density;       // kg/m³
};

/// Dry air. The density is that at 1 bar where the air pressure is 101325 Pa.
constexpr TransportProperties CALC_WHEEL_AIR_PROPERTIES(Real airPressure, Real temperature) {
    const Extended t = temperature;
    return {.heatCapacity = t * 0.0254454 + 1006.23_s + square(t) * 0.000359999,
            .conductivity = 0.001_s * (t * 0.0739522 + 24.5036_s - square(t) * 9.037729e-06),
            .viscosity = 1e-06 * (t * 0.0474544 + 17.0476_s - square(t) * 2.31323e-05),
            .density = airPressure * pascalsPerBar / 101325 / ((t + 273) * dryAirGasConstant)};
}

}  // namespace quendo::wheel::inlined
