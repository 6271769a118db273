// The order code of a wheel of the part-price model.
#pragma once

#include <string>

#include "frame/call_state.hpp"
#include "pricing/wheel/parts/casing.hpp"
#include "pricing/wheel/price_record.hpp"

namespace quendo::wheelprice {

/// "EVE2000H-200-018-2OO-0-220" for a rotor alone, "EQE2140x2140-2000H-018-6D0OO-0000-2" with a casing.
using WHEEL_ORDER_CODE = std::string;

WHEEL_ORDER_CODE BUILD_WHEEL_ORDER_CODE(const WHEEL_PRICE_RECORD& wheel, Real rotorDepth, const Casing& casing,
                                        const CasingSize& size, const CALL_STATE& call);

}  // namespace quendo::wheelprice
