// What a host's correction of 0 to 50 % does to a single-series rating. Both curves are calibration fits.
#pragma once

#include "frame/real.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo {

/// The loss of effectiveness in %: none up to a correction of about 4 %, and about 7 at 50 %.
Real correctionReductionOf(Real correctionPercent);

/// Takes the reduction from the smaller efficiency, and more than that from the larger one.
HotAndCold<> reducedEfficiencies(HotAndCold<> efficiency, Real correctionReduction);

Real pressureLossFactorOf(Real correctionPercent);

}  // namespace quendo
