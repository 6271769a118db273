// One run of the detailed model: the outlets, efficiencies and power of a rotor at one operating point.
#pragma once

#include <optional>

#include "frame/call_state.hpp"
#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {

struct Performance {
    Outlets outlets;
    Sides<Efficiencies> efficiencies;
    Real totalPower;       // W, taken up by the supply air
    Real exhaustDewPoint;  // °C
    bool hasRunAway;       // closing the balance of a sorption wheel has driven an efficiency above 1
};

/// Nothing if an iteration does not settle.
std::optional<Performance> CALC_WHEEL_PERFORMANCE(const WHEEL_INPUTS& inputs, const Rotor& rotor,
                                                  const CALL_STATE& call);

}  // namespace quendo::wheel::detailed
