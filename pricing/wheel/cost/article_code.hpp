// The order code of a wheel of the cost model.
#pragma once

#include <string>

#include "pricing/wheel/price_record.hpp"

namespace quendo::wheelprice {

/// "OE1200H-200-018-7OO-0-220" for a rotor alone, "EE1300x1300-1200H-018-7B0OO-0000-A" with a casing.
using WHEEL_ARTICLE_CODE = std::string;

WHEEL_ARTICLE_CODE BUILD_WHEEL_ARTICLE_CODE(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size);

}  // namespace quendo::wheelprice
