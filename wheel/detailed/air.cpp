// Moist air of the detailed wheel model: saturation and the temperatures at which water condenses.
#include "wheel/detailed/air.hpp"

namespace quendo::wheel::detailed {
namespace {

// Finds how much water air may hold at its temperature and the temperature at which it gives water
// up. CALC_WHEEL_AIR_STATE condenses an air condition into a WheelAirState, which
// findCondensationTemperature then reads and which must come from the same temperature and
// pressure. Both rest on CALC_SATURATION_PRESSURE, and two bisections run it backwards, one from a
// vapour pressure and one from an enthalpy. Nothing is kept between calls.
constexpr Real nearSaturation = 0.98_s;
constexpr int maxHalvings = 200;

Real CALC_DRY_AIR_ENTHALPY(Real temperature) { return temperature * CALC_DRY_AIR_HEAT_CAPACITY(temperature); }

Real CALC_VAPOUR_ENTHALPY(Real temperature) { return temperature * CALC_VAPOUR_HEAT_CAPACITY(temperature) + 2500000; }

// Forms the same sum as CALC_MOIST_AIR_ENTHALPY, but from a vapour pressure, so that the wet-bulb
// search can pass in a saturation pressure directly.
Real CALC_ENTHALPY_FROM_VAPOUR_PRESSURE(Real temperature, Real airPressure, Real vapourPressure) {
    return CALC_VAPOUR_ENTHALPY(temperature) * CALC_WATER_CONTENT_FROM_VAPOUR_PRESSURE(airPressure, vapourPressure) +
           CALC_DRY_AIR_ENTHALPY(temperature);
}

/// Bisects between the dew point and the dry-bulb temperature for the saturated air that has this enthalpy.
Real FIND_WHEEL_WET_BULB_TEMPERATURE(Real dewSide, Real drySide, Real airPressure, Real enthalpy) {
    Real estimate = (dewSide + drySide) / 2;
    for (int halvings = 0; halvings < maxHalvings; ++halvings) {
        const Real saturated =
            CALC_ENTHALPY_FROM_VAPOUR_PRESSURE(estimate, airPressure, CALC_SATURATION_PRESSURE(estimate));
        if (enthalpy == saturated) break;
        (enthalpy < saturated ? drySide : dewSide) = estimate;
        estimate = (dewSide + drySide) / 2;
        // The estimate is the middle of the bracket, so this distance is half its width: the
        // search ends once the bracket is narrower than 0.02 K.
        if (!(Real(ABS(estimate - drySide)) >= 0.01_s)) break;
    }
    return estimate;
}

}  // namespace

Real CALC_SATURATION_PRESSURE(Real temperature) {
    const Real kelvin = kelvinOf(temperature);
    // The logarithm stands for a division by kelvin to the power 8.2. At 20 °C the exponent is
    // about 7.754, which gives about 2331 Pa.
    return EXP(77.345_s + 0.0057_s * kelvin - 7235 / kelvin - 8.2_s * LN(kelvin));
}

Real CALC_WHEEL_RELATIVE_HUMIDITY(const Air& air, Real airPressure) {
    return CALC_VAPOUR_PRESSURE(air.waterContent, airPressure) / CALC_SATURATION_PRESSURE(air.temperature);
}

Real CALC_DEW_POINT(Real vapourPressure) {
    static constexpr Real overFourthRoot[] = {-79.177_s,    23.52_s,      -2.2562_s,     0.18915_s,
                                              -0.009901699, 0.00028865_s, -0.000003565_s};
    const Real fourthRoot = SQR(SQR(ABS(vapourPressure)));
    return polynomial(fourthRoot, overFourthRoot);
}

Real FIND_DEW_POINT_TEMPERATURE(Real vapourPressure) {
    if (vapourPressure <= 0.01) return -273.15_s;

    Real lower = -200;
    Real upper = 100;
    for (int halvings = 0; halvings < maxHalvings; ++halvings) {
        const Real middle = (lower + upper) / 2;
        const Real saturationPressure = CALC_SATURATION_PRESSURE(middle);
        if (vapourPressure < saturationPressure) upper = middle;
        if (saturationPressure < vapourPressure) lower = middle;
        // The tolerance is a pressure, so the temperature is found more coarsely in cold air,
        // where the curve is flat. A vapour pressure well beyond saturation at 100 °C never meets
        // it; the lower bound then climbs towards 100 until maxHalvings ends the loop.
        if (!(Real(ABS(vapourPressure - saturationPressure)) > 1)) break;
    }
    return (lower + upper) / 2;
}

WheelAirState CALC_WHEEL_AIR_STATE(bool isSorptionWheel, const Air& air, Real airPressure) {
    const Real saturationPressure = CALC_SATURATION_PRESSURE(air.temperature);
    const Real vapourPressure = CALC_VAPOUR_PRESSURE(air.waterContent, airPressure);
    const bool isNearSaturation = Real(vapourPressure / saturationPressure) > nearSaturation;
    const Real limitHumidity = isNearSaturation && !isSorptionWheel ? nearSaturation : Real(1);
    // At 20 °C and 101325 Pa the limit is about 0.01465 kg/kg at full saturation and 0.01435 at 98
    // %.
    return {vapourPressure, isNearSaturation, 0.622_s / (airPressure / (limitHumidity * saturationPressure) - 1)};
}

Real findCondensationTemperature(const WheelAirState& state, Real temperature, Real airPressure) {
    const Real dewPoint = FIND_DEW_POINT_TEMPERATURE(state.vapourPressure);
    if (!state.isNearSaturation) return dewPoint;
    const Real enthalpy = CALC_ENTHALPY_FROM_VAPOUR_PRESSURE(temperature, airPressure, state.vapourPressure);
    return FIND_WHEEL_WET_BULB_TEMPERATURE(dewPoint, temperature, airPressure, enthalpy);
}

}  // namespace quendo::wheel::detailed
