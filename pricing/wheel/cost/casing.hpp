// The casing in the cost model.
#pragma once

#include "pricing/wheel/cost/cost_basis.hpp"

namespace quendo::wheelprice {

// The casing codes that have a size
constexpr int FRAMED_CASING = 1;
constexpr int PLAIN_CASING = 3;

/// The requested size, or the smallest that holds the rotor and its drive. Width and height are 0 for a casing code
/// or a rotor type that has no size.
CasingSize CALC_COST_CASING_SIZE(const WHEEL_PRICE_RECORD& wheel);

/// The casing with its labour.
Item costCasing(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size);

}  // namespace quendo::wheelprice
