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

/// Whether either inlet holds more water than air can, as the detailed model finds only after it has rated a wheel,
/// which with water contents far beyond saturation takes long. It then refuses the wheel, whatever its size and matrix.
bool holdsMoreWaterThanAirCan(const WHEEL_INPUTS& inputs);

/// The code with which the detailed model refuses a wheel of its constructions in such air, found without rating it:
/// a matrix or a wheel that is not offered first, then the air (1306 for the supply, else 1305).
ResultCode refusalInOversaturatedAir(const WHEEL_INPUTS& inputs);

/// Rates a wheel by the model of its construction. It throws nothing and takes nothing from the heap.
WheelRating rateWheel(const WHEEL_INPUTS& inputs, WheelFlags flags, CALL_STATE& call);

}  // namespace quendo
