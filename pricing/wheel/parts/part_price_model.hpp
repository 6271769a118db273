// The part-price model: a wheel of any construction but 3 as the sum of the prices of its parts.
#pragma once

#include "frame/call_state.hpp"
#include "pricing/refusable.hpp"
#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo::wheelprice {

/// Refuses a construction or a material that has no price, a casing that is not made for the construction or has no
/// room for the rotor, and a casing beyond its price list. Sets `gMaterial9AsMaterial6`.
Refusable<WheelPrice> priceWheelByParts(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call);

}  // namespace quendo::wheelprice
