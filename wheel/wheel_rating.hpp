// Rating one rotary wheel.
#pragma once

#include <cstddef>

#include "frame/call_state.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo {

struct WheelRating {
    WHEEL_RESULTS results;
    std::size_t answeredElements;  // how many of them reach the host; the rest of its array keeps what it held
};

/// Whether a result code is CODE_OK or a warning, which both come with sound figures.
bool vouchesForFigures(Real code);

/// Rates a wheel by the model of its construction. It throws nothing and takes nothing from the heap.
WheelRating rateWheel(const WHEEL_INPUTS& inputs, WheelFlags flags, CALL_STATE& call);

}  // namespace quendo
