// Mason's series for unmixed cross flow.
#include "plate/correlations/effectiveness.hpp"

#include "frame/maths.hpp"

namespace quendo {
namespace {

/// The sum 1 + x + x²/2! + … as far as it has been carried.
struct PoissonSeries {
    Real x;
    Extended decay = EXP(-x);
    Extended term = 1;
    Real sum = 1;
};

/// 1 − e^−x (1 + x + … + x^n/n!), for a series that has been carried to n − 1.
Real CALC_POISSON_TAIL(int n, PoissonSeries& series) {
    series.term *= series.x / n;
    series.sum += series.term;
    return 1 - series.sum * series.decay;
}

}  // namespace

CrossflowEffectiveness CALC_CROSSFLOW_EFFECTIVENESS(const HotAndCold<>& transferUnits) {
    PoissonSeries hot{transferUnits.hot};
    PoissonSeries cold{transferUnits.cold};
    const Extended product = transferUnits.cold * transferUnits.hot;

    Real sum = (1 - cold.decay) * (1 - hot.decay);
    Real scaledSum = sum / product;
    for (int terms = 1;; ++terms) {
        const Real previous = scaledSum;
        sum += CALC_POISSON_TAIL(terms, cold) * CALC_POISSON_TAIL(terms, hot);
        scaledSum = sum / product;
        if (terms == maxEffectivenessTerms || ABS(scaledSum - previous) < 1e-6) {
            return {{previous * transferUnits.hot, previous * transferUnits.cold}, terms};
        }
    }
}

}  // namespace quendo
