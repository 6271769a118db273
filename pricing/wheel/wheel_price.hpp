// The price, the mass and the order code of one rotary wheel.
#pragma once

#include "frame/call_state.hpp"
#include "pricing/refusable.hpp"
#include "pricing/wheel/wheel_price_records.hpp"

namespace quendo {

/// Prices construction 3 by the cost model and the other constructions by the part-price model, and refuses a discount
/// above 100 %. A figure that is not finite, or a rotor that costs nothing, comes under code 51 with the figures.
Refusable<WheelPrice> priceWheel(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call);

/// Whether the request is for the small rotor alone, which hosts know as family "EN".
bool isSmallRotorWithoutCasing(const WHEEL_PRICE_INPUTS& inputs);

}  // namespace quendo
