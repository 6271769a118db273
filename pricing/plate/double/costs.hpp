// What it costs to make a double-series exchanger, in the works' own currency.
#pragma once

#include "pricing/plate/double/geometry.hpp"
#include "pricing/plate/price_records.hpp"

namespace quendo::plateprice {

/// Turns an amount in the works' currency into that of the prices.
constexpr Extended conversionFactor = 0.105263;

/// Of one exchanger.
struct DoubleCosts {
    Extended whole;  // damper included
    Real damper;
};

DoubleCosts doubleCostsOf(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack);

}  // namespace quendo::plateprice
