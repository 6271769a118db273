// The water that the inline model carries from one stream to the other, or condenses.
#pragma once

#include <optional>

#include "wheel/inline/air_state.hpp"
#include "wheel/inline/heat_transfer.hpp"

namespace quendo::wheel::inlined {

struct MoistureTransfer {
    Sides<Efficiencies> efficiencies;
    Real power;       // kW, taken up by the supply air
    Real condensate;  // kg/h
};

/// Nothing if the heat flows of condensing air cannot be brought to agree.
std::optional<MoistureTransfer> transferMoisture(const WHEEL_CASE_RECORD& record, const Sides<AirState>& inlets,
                                                 const Sides<DryStream>& streams);

}  // namespace quendo::wheel::inlined
