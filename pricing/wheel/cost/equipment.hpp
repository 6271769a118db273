// The equipment of a casing in the cost model: rotor type, drive and options.
#pragma once

#include "pricing/wheel/cost/cost_basis.hpp"

namespace quendo::wheelprice {

/// The inputs are for two codes that this model reads in its own way: option B and the option flags.
Item costEquipment(const WHEEL_PRICE_INPUTS& inputs, const WHEEL_PRICE_RECORD& wheel, const CasingSize& size,
                   Real casingMass);

}  // namespace quendo::wheelprice
