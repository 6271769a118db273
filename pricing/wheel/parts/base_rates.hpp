// The figures that several parts of the part-price model are priced with.
#pragma once

#include "pricing/wheel/price_tables.hpp"

namespace quendo::wheelprice {

constexpr Real hourlyRate = 21;

/// Some prices were quoted with the cost factor in them. Dividing by this brings them to the level of the others.
constexpr Real quotedCostFactor = 1.156368;

constexpr CodeSet sorptionMaterials{4, 5, 7, 8};

}  // namespace quendo::wheelprice
