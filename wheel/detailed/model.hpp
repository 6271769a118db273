// The detailed wheel model, for the constructions 3, 5 and 6.
#pragma once

#include "frame/call_state.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo::wheel::detailed {

/// What the model refuses before it rates a wheel: the sieve in a spoked wheel, then flows that it cannot rate in a
/// wheel that is offered. CODE_OK where it goes on to rate the wheel.
ResultCode refusalBeforeRating(const WHEEL_INPUTS& inputs, bool isOffered);

/// Rates the wheel at the host's operating point and at the rating point. Elements 44 to 47 stay 0.
/// Sets `gMaterial9AsMaterial6`.
WHEEL_RESULTS RUN_WHEEL_MODEL(const WHEEL_INPUTS& inputs, CALL_STATE& call);

}  // namespace quendo::wheel::detailed
