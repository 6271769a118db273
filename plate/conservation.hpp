// Whether a plate rating hands back physics that an engineer can size a unit on.
#pragma once

#include "frame/real.hpp"
#include "frame/soundness.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

/// Both outlets within the span of the inlets and both efficiencies within 0 to 1, give or take the rounding noise;
/// no stream leaving with less than no water, and the exhaust air losing no more than it brought; neither stream
/// exchanging more heat than the inlets allow, and both exchanging the same heat to within `balance` of the smaller;
/// losses and velocities positive, and no air leaving at an absolute pressure of 0 or less. Both plate roads judge
/// their figures by it.
bool conservesHeatAndWater(const PLATE_RESULTS& results, Real balance);

}  // namespace quendo
