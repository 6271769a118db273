// The correction of efficiencies and pressure losses.
#include "plate/correction.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

Real fittedReductionOf(Real correctionPercent) {
    constexpr Real gain[] = {1.871398e-14, 0.012670983, -0.00328201, 4.5088167e-05, -8.071e-07};
    return correctionPercent > 0 ? -polynomial(correctionPercent, gain) : 0;
}

Real correctionReductionOf(Real correctionPercent) { return GET_LARGER(0, fittedReductionOf(correctionPercent)); }

HotAndCold<> reducedEfficiencies(HotAndCold<> efficiency, Real correctionReduction) {
    if (correctionReduction == 0) return efficiency;
    const bool isHotSmaller = efficiency.hot <= efficiency.cold;
    Real& smaller = isHotSmaller ? efficiency.hot : efficiency.cold;
    Real& larger = isHotSmaller ? efficiency.cold : efficiency.hot;
    smaller *= 1 - 0.01 * correctionReduction;
    larger *= 1 - 0.01 * correctionReduction * larger / smaller;
    return efficiency;
}

HotAndCold<> reducedSingleSeriesEfficiencies(HotAndCold<> efficiency, Real correctionReduction) {
    const HotAndCold<> reduced = reducedEfficiencies(efficiency, correctionReduction);
    if (reduced.hot < 0 || reduced.cold < 0) throw CalculationFailure{CODE_INTERNAL_ERROR};
    return reduced;
}

Real pressureLossFactorOf(Real correctionPercent) {
    const Real share = correctionPercent / 100;
    return share > 0 ? (46 * square(share) - 0.2 * share) / 100 + 1 : 1;
}

}  // namespace quendo
