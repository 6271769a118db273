// Cross-flow stages in overall counter flow, after Kays and London.
#include "plate/double/effectiveness.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "plate/correlations/effectiveness.hpp"

namespace quendo::double_series {
namespace {

struct SeriesEfficiency {
    HotAndCold<> efficiency;
    Real wallShare;  // where the wet wall lies between the cold inlet (0) and the hot outlet (1)
};

// Equal capacity rates need their own formula, as `growth` would be 1 and the general one 0/0. Two
// stages of 0.5 then give 1 / 1.5 = 0.667.
SeriesEfficiency seriesEfficiencyOf(int stageCount, const HotAndCold<>& stage, Real capacityRatio) {
    if (capacityRatio == 1) {
        const Real efficiency = stageCount * stage.hot / ((stageCount - 1) * stage.hot + 1);
        return {{efficiency, efficiency}, 0.5};
    }
    const bool hotLeads = stage.cold < stage.hot;
    const Real leading = hotLeads ? stage.hot : stage.cold;
    // At a ratio of 0.5, two stages of 0.6 give (0.7 / 0.4)² = 3.0625, so `higher` is 2.0625 /
    // 2.5625 = 0.805 and `lower` 0.402. One stage returns `leading` unchanged.
    const Real growth = wholePower((1 - capacityRatio * leading) / (1 - leading), stageCount);
    const Real higher = (growth - 1) / (growth - capacityRatio);
    const Real lower = capacityRatio * higher;
    const Extended share = SQR(0.25 * capacityRatio + 0.08999999 * capacityRatio * (1 - capacityRatio));  // a fit
    // The higher value goes back to the side that leads, and the wall share is mirrored when that
    // is the cold one.
    return hotLeads ? SeriesEfficiency{{higher, lower}, share} : SeriesEfficiency{{lower, higher}, 1 - share};
}

}  // namespace

HotAndCold<> CALC_DOUBLE_CROSSFLOW_EFFECTIVENESS(const HotAndCold<>& transferUnits) {
    const Extended product = transferUnits.hot * transferUnits.cold;
    // Passed on rather than thrown, so that `settleHeatExchange` can recognise lost outlets and
    // end.
    if (isNan(product)) return {notANumber, notANumber};
    const CrossflowEffectiveness series = CALC_CROSSFLOW_EFFECTIVENESS(transferUnits);
    // With still more transfer units even the first terms are below the tolerance, and the series ends near 0.
    const bool endedTooEarly = product > 1e6;
    // Reaching the term limit counts as not converged.
    if (series.termCount == maxEffectivenessTerms || endedTooEarly) throw CalculationFailure{CODE_INTERNAL_ERROR};
    return series.effectiveness;
}

SeriesOutlets CALC_SERIES_EFFECTIVENESS(int stageCount, const HotAndCold<>& stageEffectiveness,
                                        const HotAndCold<>& inletTemperature, Real capacityRatio) {
    const auto [efficiency, wallShare] = seriesEfficiencyOf(stageCount, stageEffectiveness, capacityRatio);
    const Real span = inletTemperature.hot - inletTemperature.cold;
    const Real hotOutlet = inletTemperature.hot - efficiency.hot * span;
    // The first product is the gap between hot outlet and cold inlet. With inlets of 20 and 0 °C,
    // efficiency 2/3 and share 0.5, the hot outlet is 6.67, the condensate 3.33 and the film 5 °C.
    const Real condensateTemperature = (1 - efficiency.hot) * wallShare * span + inletTemperature.cold;
    return {.efficiency = efficiency,
            .temperature = {hotOutlet, inletTemperature.cold + efficiency.cold * span},
            .condensateTemperature = condensateTemperature,
            .filmTemperature = (condensateTemperature + hotOutlet) / 2};
}

}  // namespace quendo::double_series
