// The settlement of the outlets: water that the air cannot hold condenses, and the enthalpy balance is closed.
#pragma once

#include <optional>

#include "wheel/detailed/transfer.hpp"

namespace quendo::wheel::detailed {

struct Settlement {
    Outlets outlets;
    Real meanTemperature;          // °C, as in Transfer
    Real condensationTemperature;  // °C, of the exhaust air
    bool hasCondensed;             // the exhaust air of a plain or hybrid wheel has reached its limit
    bool hasSorptionMarchRun;
};

/// Nothing if the balance cannot be closed.
std::optional<Settlement> settleOutlets(const WHEEL_MODEL_STATE& state, const Transfer& transfer);

}  // namespace quendo::wheel::detailed
