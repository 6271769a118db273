// The pressure losses of the two streams in a double exchanger.
#pragma once

#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"
#include "plate/double/model.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::double_series {

/// The loss of one stream through all exchangers, Pa.
Real CALC_DOUBLE_PRESSURE_LOSS(const Model& model, const ChannelAir& air, int exchangerCount);

/// The losses of both streams, with the allowances that single models and the host's correction add.
HotAndCold<> pressureLossesOf(const Model& model, const HotAndCold<ChannelAir>& air, int exchangerCount,
                              int correctionPercent);

/// Whether a loss lies below the range in which the size is meant to work.
bool isBelowLossFloor(const Model& model, const HotAndCold<>& losses);

}  // namespace quendo::double_series
