// The price factors that the single and the double series have in common.
#pragma once

#include "frame/real.hpp"
#include "pricing/price_factors.hpp"

namespace quendo::plateprice {

/// The M series has not had the first of the cost rises.
constexpr Real costFactorOf(char series) { return series == 'M' ? 1.036_s * 1.035_s * 1.032_s : costFactor; }

/// On top of the list factors.
constexpr Extended accessoryListFactor = 1.3_s;

}  // namespace quendo::plateprice
