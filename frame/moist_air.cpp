// Moist air: the saturation pressure and what follows from it.
#include "frame/moist_air.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo {
namespace {

/// log10(p / mmHg) = −c0/T + c1 − c2 ln T − c3 T + c4 T² − c5 T³ + c6 T⁴, with T in K.
struct SaturationFit {
    Real c0, c1, c2, c3, c4, c5, c6;
    Real lnOfTen;
};

// One fit at two lengths of its constants. Ratings depend on which is used where.
constexpr SaturationFit shortFit = {2892.37, 19.3011, 1.2563, 0.00493697, 5.6069e-06, 4.64587e-09, 3.7874e-12, 2.30258};
constexpr SaturationFit longFit = {2892.3693,    19.3011421,   1.2563,     0.0049369728,
                                   5.606905e-06, 4.645869e-09, 3.7874e-12, 2.30258509299};

Real saturationPressureBar(const SaturationFit& fit, Real temperature) {
    constexpr Real pascalsPerMmHg = 133.322;
    constexpr Real barsPerPascal = 9.999999e-06;  // not 1e-05: the ratings were calibrated with this
    const Real kelvin = temperature + zeroCelsius;
    const Real logarithm = -fit.c0 / kelvin + fit.c1 - fit.c2 * LN(kelvin) +
                           kelvin * (-fit.c3 + kelvin * (fit.c4 + kelvin * (-fit.c5 + kelvin * fit.c6)));
    return EXP(fit.lnOfTen * logarithm) * pascalsPerMmHg * barsPerPascal;
}

}  // namespace

Real CALC_HUMIDITY_RATIO(Real temperature, Real relativeHumidity, Real pressure) {
    const Real vapourPressure = saturationPressureBar(shortFit, temperature) * relativeHumidity * 0.01;
    return molarMassRatio * vapourPressure / (pressure / pascalsPerBar - vapourPressure);
}

Real CALC_RELATIVE_HUMIDITY(Real temperature, Real waterContent, Real pressure) {
    const Real vapourPressure = pressure * waterContent / pascalsPerBar / (waterContent + molarMassRatio);
    return vapourPressure / saturationPressureBar(shortFit, temperature) * 100;
}

Real CALC_SATURATION_PRESSURE_BAR(Real temperature) { return saturationPressureBar(longFit, temperature); }

Real shortFitSaturationPressure(Real temperature) { return saturationPressureBar(shortFit, temperature); }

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
