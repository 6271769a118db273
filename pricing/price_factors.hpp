// The general price rises, which plate exchangers and wheels have in common.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// Brings the amounts of the price tables up to today's costs.
constexpr Extended costFactor = 1.045_s * 1.035_s * 1.036_s * 1.032_s;

/// The list price of a cost price, not yet rounded.
constexpr Extended withListFactors(Extended price) { return 1.03_s * (1.08_s * price) * 1.05_s; }

}  // namespace quendo
