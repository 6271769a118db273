// The equipment of a wheel in the part-price model: what its rotor type, its drive and its options add.
#pragma once

#include "pricing/wheel/parts/casing.hpp"
#include "pricing/wheel/price_record.hpp"

namespace quendo::wheelprice {

/// Before the cost and list factors.
Extended equipmentPrice(const WHEEL_PRICE_RECORD& wheel, const Casing& casing);

/// The types 11 to 15 are variants of type 6, and 16 to 20 of type 4.
constexpr int basicRotorType(int type) {
    if (IS_ROTOR_TYPE_11_TO_15(type)) return 6;
    return IS_ROTOR_TYPE_16_TO_20(type) ? 4 : type;
}

}  // namespace quendo::wheelprice
