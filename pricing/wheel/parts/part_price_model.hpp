// The part-price model: a wheel of any construction but 3 as the sum of the prices of its parts.
#pragma once

#include <optional>

#include "frame/call_state.hpp"
#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

/// Nothing for a construction or a material that has no price. Sets `gMaterial9AsMaterial6`.
std::optional<WheelPrice> priceWheelByParts(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call);

}  // namespace quendo::wheelprice
