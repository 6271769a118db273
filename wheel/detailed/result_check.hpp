// The final result code of the detailed model.
#pragma once

#include "wheel/wheel_records.hpp"

namespace quendo::wheel::detailed {

/// Whether the construction is built with the rotor's diameter.
bool isDiameterOffered(const WHEEL_INPUTS& inputs);

/// The strongest finding: a wheel that is not offered, then oversaturated inlet air, then a calculation without a
/// result, then the warnings. `results` carries what the model found itself: nothing, not offered, or no result.
ResultCode CHECK_WHEEL_RESULT(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results);

}  // namespace quendo::wheel::detailed
