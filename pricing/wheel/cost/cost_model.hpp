// The cost model: a wheel of construction 3 priced from what its materials and its labour cost.
#pragma once

#include <optional>

#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

/// Nothing for a material that is not made, or for a drive in a casing that has no size.
std::optional<WheelPrice> CALC_WHEEL_PRICE_BY_COST(const WHEEL_PRICE_INPUTS& inputs);

}  // namespace quendo::wheelprice
