// Whether a plate rating hands back physics that an engineer can size a unit on.
#pragma once

#include "plate/plate_records.hpp"

namespace quendo {

/// Both outlets within the span of the inlets and both efficiencies within 0 to 1; the exhaust air losing no more
/// water than it brought; neither stream exchanging more heat than the inlets allow; losses and velocities positive.
bool conservesHeatAndWater(const PLATE_RESULTS& results);

}  // namespace quendo
