// The transfer of heat and water between the streams, before any water condenses.
#pragma once

#include <optional>

#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {

struct Transfer {
    Outlets outlets;
    Real meanTemperature;  // °C; what follows tells cold air from warm by it
};

/// Repeats the effectiveness–NTU calculation until the air properties agree with the mean stream temperatures.
/// Nothing if they never do.
std::optional<Transfer> iterateTransfer(const WHEEL_MODEL_STATE& state);

}  // namespace quendo::wheel::detailed
