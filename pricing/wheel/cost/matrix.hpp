// The rotor in the cost model.
#pragma once

#include <optional>

#include "pricing/wheel/cost/cost_basis.hpp"

namespace quendo::wheelprice {

/// The foil pack with its hub, spokes, rim band and strips. Nothing for a material that is not made.
std::optional<Item> CALC_MATRIX_COST_AND_MASS(const WHEEL_PRICE_RECORD& wheel);

}  // namespace quendo::wheelprice
