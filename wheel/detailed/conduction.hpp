// The loss of effectiveness by heat that the foil conducts along the channels.
#pragma once

#include "wheel/detailed/effectiveness.hpp"

namespace quendo::wheel::detailed {

/// The factor on the sensible effectiveness; `meanTemperature` in °C.
Real conductionFactorOf(const WHEEL_MODEL_STATE& state, const TransferNumbers& numbers, Real meanTemperature);

}  // namespace quendo::wheel::detailed
