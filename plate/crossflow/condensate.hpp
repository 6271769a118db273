// The energy balance of cross-flow packs whose hot air leaves saturated.
#pragma once

#include <optional>

#include "frame/real.hpp"
#include "plate/crossflow/exchanger.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::crossflow {

struct BalancedOutlets {
    HotAndCold<> temperature;                     // °C
    Real condensateFlow;                          // kg/h
    std::optional<Real> coldOutletTakingHotHeat;  // °C, where the correction cannot balance the heat flows
};

/// Corrects outlets at or below the dew point until the heat flows of both streams agree; others stay as they are.
BalancedOutlets balanceCondensation(const Exchanger& exchanger, const HotAndCold<>& outlet);

}  // namespace quendo::crossflow
