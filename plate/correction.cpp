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
    if (correctionReduction != 0) {
        const bool isHotSmaller = efficiency.hot <= efficiency.cold;
        Real& smaller = isHotSmaller ? efficiency.hot : efficiency.cold;
        Real& larger = isHotSmaller ? efficiency.cold : efficiency.hot;
        smaller *= 1 - 0.01 * correctionReduction;
        larger *= 1 - 0.01 * correctionReduction * larger / smaller;
    }
    // The larger efficiency falls below 0 where it exceeds the smaller, before the smaller is reduced, by more than
    // 100 / r - 1 times, r the reduction in %. The two efficiencies stand in the inverse ratio of the capacity rates,
    // so at a correction of 50 % (r = 6.98) that is one stream carrying more than about 13.3 times the other's.
    if (efficiency.hot < 0 || efficiency.cold < 0) throw CalculationFailure{CODE_INTERNAL_ERROR};
    return efficiency;
}

Real pressureLossFactorOf(Real correctionPercent) {
    const Real share = correctionPercent / 100;
    return share > 0 ? (46 * square(share) - 0.2 * share) / 100 + 1 : 1;
}

}  // namespace quendo
