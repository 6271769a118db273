// The cost model: a wheel of construction 3 priced from what its materials and its labour cost.
#pragma once

#include "pricing/refusable.hpp"
#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

/// Refuses a material that is not made, a casing of the large rotors, and a drive that cannot be laid round the rotor
/// in its casing.
Refusable<WheelPrice> CALC_WHEEL_PRICE_BY_COST(const WHEEL_PRICE_INPUTS& inputs);

}  // namespace quendo::wheelprice
