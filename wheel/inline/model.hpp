// The inline wheel model, for the constructions 0, 1 and 2: closed-form correlations and rounded results.
#pragma once

#include "wheel/wheel_records.hpp"

namespace quendo::wheel::inlined {

/// Rates the wheel, or gives nothing but the code of its refusal. Elements 44 to 47 and 51 to 54 stay 0.
WHEEL_RESULTS runInlineModel(const WHEEL_INPUTS& inputs);

}  // namespace quendo::wheel::inlined
