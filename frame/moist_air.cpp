// Moist air: the saturation pressure and what follows from it.
#include "frame/moist_air.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "frame/saturation_fit.hpp"

namespace quendo {
namespace {

Real saturationPressureBar(const SaturationFit& fit, Real temperature) {
    constexpr Real barsPerPascal = 9.999999e-06;  // not 1e-05: the ratings were calibrated with this
    const Real kelvin = temperature + zeroCelsius;
    const Real logarithm = -fit.c0 / kelvin + fit.c1 - fit.c2 * LN(kelvin) +
                           kelvin * (-fit.c3 + kelvin * (fit.c4 + kelvin * (-fit.c5 + kelvin * fit.c6)));
    return EXP(fit.lnOfTen * logarithm) * pascalsPerMmHg * barsPerPascal;
}

}  // namespace

Real CALC_HUMIDITY_RATIO(Real temperature, Real relativeHumidity, Real pressure) {
    const Real vapourPressure = saturationPressureBar(shortSaturationFit, temperature) * relativeHumidity * 0.01;
    return molarMassRatio * vapourPressure / (pressure / pascalsPerBar - vapourPressure);
}

Real CALC_RELATIVE_HUMIDITY(Real temperature, Real waterContent, Real pressure) {
    const Real vapourPressure = pressure * waterContent / pascalsPerBar / (waterContent + molarMassRatio);
    return vapourPressure / saturationPressureBar(shortSaturationFit, temperature) * 100;
}

Real CALC_SATURATION_PRESSURE_BAR(Real temperature) { return saturationPressureBar(longSaturationFit, temperature); }

Real shortFitSaturationPressure(Real temperature) { return saturationPressureBar(shortSaturationFit, temperature); }

Real FIND_DEW_POINT(Real relativeHumidity, Real saturationPressure, Real temperature) {
    constexpr int maxHalvings = 200;
    if (relativeHumidity < 0.01) return -273;

    const Real vapourPressure = saturationPressure * relativeHumidity * 0.01;
    Real dewPoint = temperature;
    Real lower = -200;
    Real upper = temperature;
    for (int halvings = 0; ABS(saturationPressure - vapourPressure) >= 1e-06; ++halvings) {
        if (halvings == maxHalvings) throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
        dewPoint = (lower + upper) / 2;
        saturationPressure = CALC_SATURATION_PRESSURE_BAR(dewPoint);
        (vapourPressure >= saturationPressure ? lower : upper) = dewPoint;
    }
    return dewPoint;
}

}  // namespace quendo
