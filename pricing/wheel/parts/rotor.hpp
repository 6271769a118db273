// The rotor in the part-price model.
#pragma once

#include <optional>

#include "pricing/wheel/price_record.hpp"

namespace quendo::wheelprice {

struct PricedRotor {
    Real price;  // before the cost and list factors
    Real mass;   // kg
    Real depth;  // m, as it is made
};

/// Nothing when the construction is not made in that material.
std::optional<PricedRotor> priceRotor(const WHEEL_PRICE_RECORD& wheel);

/// Constructions 2 and 5.
bool isSmallRotor(const WHEEL_PRICE_RECORD& wheel);

}  // namespace quendo::wheelprice
