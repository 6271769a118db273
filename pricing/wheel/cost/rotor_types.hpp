// The rotor types in the cost model.
#pragma once

#include "pricing/wheel/cost/cost_basis.hpp"

namespace quendo::wheelprice {

/// Both are 0 for a type, a material or a diameter that the tables do not have.
Real CALC_ROTOR_TYPE_COST(const WHEEL_PRICE_RECORD& wheel);
Real CALC_ROTOR_TYPE_MASS(const WHEEL_PRICE_RECORD& wheel);  // kg

}  // namespace quendo::wheelprice
