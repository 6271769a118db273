// The part-price model: a wheel of any construction but 3 as the sum of the prices of its parts.
#pragma once

#include <optional>

#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

/// Nothing for a construction or a material that has no price.
std::optional<WheelPrice> priceWheelByParts(const WHEEL_PRICE_INPUTS& inputs);

}  // namespace quendo::wheelprice
