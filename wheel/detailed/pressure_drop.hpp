// The pressure losses and the air velocities of the detailed model.
#pragma once

#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {

/// Laminar flow through the channels, calibrated as for `material`.
Sides<StreamFlow> CALC_WHEEL_PRESSURE_DROP(const WHEEL_INPUTS& inputs, const Rotor& rotor, WHEEL_MATERIAL_CODE material,
                                           const Outlets& outlets);

}  // namespace quendo::wheel::detailed
