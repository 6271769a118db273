// Moist air: what follows from the saturation pressure.
#include "frame/moist_air.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

// Converts between relative humidity, water content and dew point, with the vapour pressure in bar
// as the link. The first two use the short fit for saturation, while the dew point search uses
// CALC_SATURATION_PRESSURE_BAR.
Real CALC_HUMIDITY_RATIO(Real temperature, Real relativeHumidity, Real pressure) {
    const Real vapourPressure = shortFitSaturationPressure(temperature) * relativeHumidity * 0.01;
    return waterContentAtVapour(vapourPressure, pressure / pascalsPerBar);
}

Real CALC_RELATIVE_HUMIDITY(Real temperature, Real waterContent, Real pressure) {
    // Solves waterContentAtVapour for the vapour pressure: 0.01 kg/kg at 100000 Pa gives 0.01 /
    // 0.632 = 0.0158 bar.
    const Real vapourPressure = pressure * waterContent / pascalsPerBar / (waterContent + molarMassRatio);
    return vapourPressure / shortFitSaturationPressure(temperature) * 100;
}

bool isOversaturated(Real temperature, Real waterContent, Real pressure) {
    return FIX(CALC_RELATIVE_HUMIDITY(temperature, waterContent, pressure)) > 100;
}

Real FIND_DEW_POINT(Real relativeHumidity, Real saturationPressure, Real temperature) {
    constexpr int maxHalvings = 200;
    if (relativeHumidity < 0.01) return -273;

    const Real vapourPressure = saturationPressure * relativeHumidity * 0.01;
    Real dewPoint = temperature;
    Real lower = -200;
    Real upper = temperature;
    // At 100 % the pressures already agree, so the temperature itself is returned. Otherwise
    // saturationPressure is overwritten with the value at each midpoint, the first being -90 for
    // 20 °C.
    for (int halvings = 0; ABS(saturationPressure - vapourPressure) >= 1e-06; ++halvings) {
        if (halvings == maxHalvings) throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
        dewPoint = (lower + upper) / 2;
        saturationPressure = CALC_SATURATION_PRESSURE_BAR(dewPoint);
        (vapourPressure >= saturationPressure ? lower : upper) = dewPoint;
    }
    return dewPoint;
}

}  // namespace quendo
