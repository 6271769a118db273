// The mass of a double-series exchanger.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "pricing/plate/double/geometry.hpp"
#include "pricing/plate/price_records.hpp"

namespace quendo::plateprice {

/// kg: all exchangers with their dampers, rounded up, and then the accessory.
Real doubleExchangerMass(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key, const DoublePack& pack,
                         const CALL_STATE& call);

}  // namespace quendo::plateprice
