// The outlet temperatures of one, two and three cross-flow packs, which the streams pass in opposite orders.
#pragma once

#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"
#include "plate/crossflow/exchanger.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::crossflow {

/// The heat transfer of one pack at given mean temperatures. Condensation counts as more hot air.
struct Transfer {
    HotAndCold<ChannelAir> air;
    HotAndCold<> coefficient;   // W/(m² K)
    HotAndCold<> capacityRate;  // W/K
    HotAndCold<> transferUnits;
    HotAndCold<> effectiveness;
};

struct PacksInSeries {
    ByPackCount outletTemperature;  // °C
    ByPackCount channelVelocity;    // m/s
    Transfer lastTransfer;          // that of three packs
};

/// Iterates from `estimates` of the outlets; that of the hot air after one pack is always the mean of the inlets.
PacksInSeries ratePacksInSeries(const Exchanger& exchanger, const ByPackCount& estimates);

}  // namespace quendo::crossflow
