// Whether a plate rating hands back physics that an engineer can size a unit on.
#pragma once

#include "frame/real.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

/// The share by which the heat flows of the two streams may differ. The models that march through a plate balance
/// each of its cells only as far as their passes go.
constexpr Real crossflowBalance = 0.1;
constexpr Real marchingBalance = 0.25;

/// Both outlets within the span of the inlets and both efficiencies within 0 to 1; losses and velocities positive,
/// and no air leaving at an absolute pressure of 0 or less.
bool hasSoundFigures(const PLATE_RESULTS& results);

/// Sound figures, as above; no stream leaving with less than
/// no water, and the exhaust air losing no more than it brought; neither stream exchanging more heat than the inlets
/// allow, and both exchanging the same heat to within `balance`; losses and velocities positive.
bool conservesHeatAndWater(const PLATE_RESULTS& results, Real balance);

}  // namespace quendo
