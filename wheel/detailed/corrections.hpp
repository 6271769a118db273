// The calibration of the settled outlets against measured wheels.
#pragma once

#include "frame/call_state.hpp"
#include "wheel/detailed/settlement.hpp"

namespace quendo::wheel::detailed {

/// Takes the calibrated points off the efficiencies of one stream, and rebuilds the other by the enthalpy balance.
Outlets correctOutlets(const WHEEL_MODEL_STATE& state, const Settlement& settlement, const CALL_STATE& call);

}  // namespace quendo::wheel::detailed
