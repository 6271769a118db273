// The dew point by bisection.
#include "plate/dew_point.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

// Keeps the vapour pressure sought between the curve's values at both bounds, which needs a curve
// that rises with temperature.
DewPoint bisectDewPoint(SaturationCurve saturationPressure, Real temperature, Real vapourPressure) {
    constexpr int maxHalvings = 200;
    Real lower = -200;
    // Clearly supersaturated air has its dew point above this bound and ends in the failure below.
    Real upper = temperature;
    for (int halvings = 0; halvings < maxHalvings; ++halvings) {
        const Real middle = (lower + upper) / 2;
        const Real pressure = saturationPressure(middle);
        if (ABS(pressure - vapourPressure) < 1e-06) return {middle, pressure};
        (pressure > vapourPressure ? upper : lower) = middle;
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

}  // namespace quendo
