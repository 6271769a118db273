// Moist air of the inline wheel model. Pressures are in bar here.
#include "wheel/inline/air_state.hpp"

namespace quendo::wheel::inlined {
namespace {

/// The library's usual fit over water, but with single-precision constants: the rounded results depend on them.
Real saturationPressureOf(Real temperature) {
    static constexpr Real overKelvin[] = {19.3011_s, -0.00493697, 5.6069e-06, -4.64587e-09, 3.7874e-12_s};
    const Real kelvin = temperature + 273.15_s;
    const Real logarithm = -2892.37_s / kelvin - 1.2563_s * LN(kelvin) + polynomial(kelvin, overKelvin);
    return EXP(2.30258_s * logarithm) * 133.322_s * 9.999999e-06;
}

/// The dew point over the fourth root of the vapour pressure in Pa.
constexpr Real dewPointFit[] = {-79.177_s, 23.52_s, -2.2562_s, 0.18915_s, -0.009901699, 0.00028865, -3.565e-06};

}  // namespace

AirState SOLVE_WHEEL_AIR_STATE(Real temperature, Real airPressure, Real relativeHumidity) {
    const Real vapourPressure = saturationPressureOf(temperature) * relativeHumidity * 0.01_s;
    const Real waterContent = CALC_WATER_CONTENT_FROM_VAPOUR_PRESSURE(airPressure / pascalsPerBar, vapourPressure);
    const Real fourthRoot = SQR(SQR(pascalsPerBar * vapourPressure));
    return {waterContent, CALC_ENTHALPY(temperature, waterContent), polynomial(fourthRoot, dewPointFit)};
}

Real relativeHumidityOf(const Air& air, Real airPressure) {
    const Real vapourPressure = CALC_VAPOUR_PRESSURE(air.waterContent, airPressure / pascalsPerBar);
    return vapourPressure / saturationPressureOf(air.temperature) * 100;
}

}  // namespace quendo::wheel::inlined
