// Moist air as the detailed wheel model was calibrated with it: J/kg, Pa, °C, and relative humidities as fractions.
#pragma once

#include "wheel/streams.hpp"

namespace quendo::wheel::detailed {

constexpr Extended kelvinOf(Real temperature) { return temperature + 273.15_s; }

/// Heat of evaporation, J/kg.
constexpr Real CALC_LATENT_HEAT(Real temperature) { return 1000 * (2503.2_s - 2.3802_s * temperature); }

/// J/(kg K)
constexpr Real CALC_DRY_AIR_HEAT_CAPACITY(Real temperature) {
    return 1006.23_s + 0.0254454_s * temperature + 0.000359999_s * square(temperature);
}

/// J/(kg K)
constexpr Real CALC_VAPOUR_HEAT_CAPACITY(Real temperature) {
    return 1000 * (1.8584_s + 0.00002_s * temperature + 0.000001_s * square(temperature));
}

/// J per kg of dry air.
constexpr Real CALC_MOIST_AIR_ENTHALPY(const Air& air) {
    return air.temperature * CALC_DRY_AIR_HEAT_CAPACITY(air.temperature) +
           (air.temperature * CALC_VAPOUR_HEAT_CAPACITY(air.temperature) + 2500000) * air.waterContent;
}

/// W/(m K)
constexpr Real CALC_AIR_CONDUCTIVITY(Real temperature) {
    return 0.001_s * (24.5036_s + 0.0739522_s * temperature - 0.000009037729 * square(temperature));
}

/// Pa s
constexpr Real CALC_AIR_VISCOSITY(Real temperature) {
    return 0.000001_s * (17.0476_s + 0.0474544_s * temperature - 0.0000231323_s * square(temperature));
}

/// Over water.
Real CALC_SATURATION_PRESSURE(Real temperature);

/// Above 1 for supersaturated air.
Real CALC_WHEEL_RELATIVE_HUMIDITY(const Air& air, Real airPressure);

/// The dew point by a fitted polynomial.
Real CALC_DEW_POINT(Real vapourPressure);

/// The dew point by bisection, to 1 Pa; −273.15 for dry air, and never above 100.
Real FIND_DEW_POINT_TEMPERATURE(Real vapourPressure);

struct WheelAirState {
    Real vapourPressure;
    bool isNearSaturation;   // above 98 % relative humidity
    Real limitWaterContent;  // the most that the air may keep at its temperature
};

/// Air may leave a sorption wheel saturated; any other wheel holds nearly saturated air to 98 %.
WheelAirState CALC_WHEEL_AIR_STATE(bool isSorptionWheel, const Air& air, Real airPressure);

/// The temperature at which this air gives up its water: the dew point, or near saturation the wet-bulb temperature.
Real findCondensationTemperature(const WheelAirState& state, Real temperature, Real airPressure);

}  // namespace quendo::wheel::detailed
