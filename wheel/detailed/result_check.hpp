// The final result code of the detailed model.
#pragma once

#include "wheel/wheel_records.hpp"

namespace quendo::wheel::detailed {

/// The strongest finding: a wheel that is not offered, then oversaturated inlet air, then a calculation without a
/// result, then the warnings. `results` carries what the model found itself: nothing, not offered, or no result.
ResultCode CHECK_WHEEL_RESULT(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results);

/// Whether two streams can leave a wheel as the results say: each outlet within the span of the inlet temperatures,
/// water gone only from the wetter stream towards the drier, no more drained than the streams bring, and the air
/// moving. Far from the operating points of its fits the model can break each of these.
bool isPhysical(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results);

}  // namespace quendo::wheel::detailed
