// What the parts of the cost model have in common.
#pragma once

#include <numbers>

#include "frame/maths.hpp"
#include "pricing/wheel/price_record.hpp"
#include "pricing/wheel/price_tables.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {

/// A part, or the sum of several.
struct Item {
    Real cost;  // before the rates and the list factors
    Real mass;  // kg
};

constexpr Extended pi = std::numbers::pi_v<Extended>;
constexpr Real steelDensity = 7850;  // kg/m³
constexpr Real labourCostPerHour = 6.58_s;

constexpr CodeSet types8To10And21{8, 9, 10, 21};
constexpr CodeSet types5To7And11To15{5, 6, 7, 11, 12, 13, 14, 15};

// The cost model knows no other materials.
constexpr CodeSet lightMaterials{0, 1, 6, 9};  // plain and hybrid
constexpr CodeSet heavyMaterials{4, 5, 7};     // sorption

/// Material 1 is not made in casing construction 2: it gets 7.
constexpr int builtCasingConstruction(const WHEEL_PRICE_RECORD& wheel) {
    return wheel.rotorMaterialCode == MATERIAL_PLAIN_E && wheel.casingConstructionCode == 2
               ? 7
               : wheel.casingConstructionCode;
}

/// With the price option, a small wheel of some rotor types gets drive "P" in place of "R".
inline int builtDrive(const WHEEL_PRICE_RECORD& wheel, CodeSet rotorTypes) {
    const bool isReplaced = wheel.driveCode == DRIVE_R && wheel.priceOptionFlag == 1 &&
                            rotorTypes.contains(wheel.rotorTypeCode) &&
                            Range{0.5, 1.5}.contains(ROUND(wheel.rotorDiameter, 4));
    return isReplaced ? DRIVE_P : wheel.driveCode;
}

}  // namespace quendo::wheelprice
