// From a rated wheel to its entry in the selection list.
#pragma once

#include <string>

#include "catalogue/selection/wheel_candidates.hpp"
#include "frame/call_state.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo {

/// What an entry adds to its order code at the most: a warning, 40 fields and the "_". A field holds a sign, a point
/// and the 18 digits that FORMAT knows; a wheel with a larger figure fails.
constexpr int longestWheelEntryTail = 5 + 40 * (1 + 20) + 1;

/// Lists the wheel with its price when it is within the limits, and with its code when it has failed.
void APPEND_WHEEL_SELECTION_ENTRIES(std::string& list, const WheelCandidate& candidate, const WHEEL_RESULTS& rating,
                                    const WheelSelectionRequest& request, CALL_STATE& call);

}  // namespace quendo
