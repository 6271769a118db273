// The equipment of a casing in the cost model: rotor type, drive and options.
#pragma once

#include "pricing/wheel/cost/cost_basis.hpp"

namespace quendo::wheelprice {

/// Whether the band of the drive, if one is ordered, reaches from its pulley in a corner of the casing around the
/// rotor. Where the casing has no size, or the rotor is below 0.5 m, it does not.
bool canLayDriveBand(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size);

/// The inputs are for two codes that this model reads in its own way: option B and the option flags.
Item costEquipment(const WHEEL_PRICE_INPUTS& inputs, const WHEEL_PRICE_RECORD& wheel, const CasingSize& size,
                   Real casingMass);

}  // namespace quendo::wheelprice
