// The effectiveness of a cross-flow pack in which neither stream mixes.
#pragma once

#include "frame/real.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo {

constexpr int maxEffectivenessTerms = 200;

struct CrossflowEffectiveness {
    HotAndCold<> effectiveness;  // each stream's change of temperature over the difference of the inlets
    int termCount = 0;           // at maxEffectivenessTerms the series was cut off
};

/// Mason's series, summed until a term adds less than 1e-6; that last term is left out.
CrossflowEffectiveness CALC_CROSSFLOW_EFFECTIVENESS(const HotAndCold<>& transferUnits);

}  // namespace quendo
