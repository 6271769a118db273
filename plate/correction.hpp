// What a host's correction of 0 to 50 % does to a plate rating. Both curves are calibration fits.
#pragma once

#include "frame/real.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo {

/// The loss of effectiveness in %: about 7 at a correction of 50 %, and a slight gain up to one of about 4 %.
Real fittedReductionOf(Real correctionPercent);

/// The same without the gain, as the single series takes it.
Real correctionReductionOf(Real correctionPercent);

/// Takes the reduction from the smaller efficiency, and more than that from the larger one. Where that would leave the
/// larger one below 0, no rating is sound: CODE_INTERNAL_ERROR.
HotAndCold<> reducedEfficiencies(HotAndCold<> efficiency, Real correctionReduction);

Real pressureLossFactorOf(Real correctionPercent);

}  // namespace quendo
