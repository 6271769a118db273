// The tables of what each rotor type costs and weighs. The first row that fits counts.
#include "pricing/wheel/cost/rotor_types.hpp"

namespace quendo::wheelprice {
namespace {

// Looks up what a rotor type costs and weighs by type, diameter and, for the cost alone, material.
// CALC_ROTOR_TYPE_COST picks one of three cost tables by the type and must search it with the
// diameter in the unit of that table, m or mm. CALC_ROTOR_TYPE_MASS has a single table in m. Both
// first turn some types into type 6, and both give 0 where no row fits. Where two ranges share an
// edge, the order of the rows decides the result.
struct TypeCost {
    CodeSet types;
    CodeSet materials;
    Range diameters;
    Linear cost;  // over the diameter, in the unit of the table
};

/// Diameters in m
constexpr TypeCost steppedCosts[] = {
    {{8, 10, 21}, lightMaterials, {0.5, 1.5}, {249}},
    {{8, 10, 21}, lightMaterials, {1.5, 2.575}, {288}},
    {{8, 10, 21}, {4, 5}, {0.5, 1.05}, {249}},
    {{8, 10, 21}, {4, 5}, {1.05, 1.8}, {288}},
    {{8, 10, 21}, {4, 5}, {1.8, 2.575}, {375}},
    {{8, 10, 21}, {7}, {0.5, 0.799}, {249}},
    {{8, 10, 21}, {7}, {0.799, 1.399}, {288}},
    {{8, 10, 21}, {7}, {1.399, 2.575}, {375}},
    {{9}, lightMaterials, {0.5, 1.5}, {254}},
    {{9}, lightMaterials, {1.5, 2.575}, {314}},
    {{9}, {4, 5}, {0.5, 1.05}, {254}},
    {{9}, {4, 5}, {1.05, 1.8}, {314}},
    {{9}, {4, 5}, {1.8, 2.575}, {400}},
    {{9}, {7}, {0.5, 0.799}, {254}},
    {{9}, {7}, {0.799, 1.399}, {314}},
    {{9}, {7}, {1.399, 2.575}, {400}},
};

/// Diameters in m, to 6 decimals
constexpr TypeCost costsOfType5[] = {
    // Below 1 m
    {{5}, lightMaterials, {0.5, below(0.7)}, {75.6_s}},
    {{5}, lightMaterials, {0.7, below(0.9)}, {77.8_s}},
    {{5}, lightMaterials, {0.9, below(1.0)}, {78.4_s}},
    // From 1 m
    {{5}, lightMaterials, {1.0, below(1.1)}, {94.7_s}},
    {{5}, lightMaterials, {1.1, below(1.2)}, {96.2_s}},
};

/// Diameters in mm. The types 11 to 20 cost what 6 does.
constexpr TypeCost slidingCosts[] = {
    {{6}, lightMaterials, upTo(below(900)), {82}},
    {{6}, lightMaterials, from(900), {55, 0.03_s}},
    {{6}, heavyMaterials, upTo(below(700)), {92}},
    {{6}, heavyMaterials, from(700), {67.5_s, 0.035_s}},
    {{7}, lightMaterials, upTo(below(700)), {74}},
    {{7}, lightMaterials, {700, below(900)}, {86}},
    {{7}, lightMaterials, {900, 1300}, {26.667_s, 0.0667_s}},
    {{7}, lightMaterials, from(1300), {55, 0.03_s}},
    {{7}, heavyMaterials, upTo(below(700)), {96}},
    {{7}, heavyMaterials, {700, 1300}, {38.33_s, 0.0833_s}},
    {{7}, heavyMaterials, from(1300), {67.5_s, 0.035_s}},
};

struct TypeMass {
    CodeSet types;
    Range diameters;  // m, to 6 decimals
    Real mass;        // kg
};

// The material plays no part in the mass. The rows of type 6 follow each other without a gap from
// 0.5 to 2.6 m, while those of type 5 end below 1.2 m, so that a larger type 5 weighs 0.
constexpr TypeMass typeMasses[] = {
    // Types 8 to 10 and 21
    {{8, 10, 21}, {0.5, 1.5}, 4.1_s},
    {{8, 10, 21}, {1.5, 2.6}, 6.2_s},
    {{9}, {0.5, 1.2}, 4.2_s},
    {{9}, {1.2, 2.6}, 6.2_s},
    // Types 5 to 7; 11 to 15 weigh what 6 does
    {{5}, {0.5, below(0.9)}, 4},
    {{5}, {0.9, below(1.2)}, 5},
    {{6, 7}, {0.5, below(0.7)}, 3},
    {{6}, {0.7, below(0.9)}, 5},
    {{6}, {0.9, below(1.1)}, 6},
    {{6}, {1.1, below(1.9)}, 8},
    {{7}, {0.7, below(1.0)}, 5},
    {{7}, {1.0, below(1.9)}, 8},
    {{6, 7}, {1.9, below(2.4)}, 10},
    {{6, 7}, {2.4, 2.6}, 15},
};

}  // namespace

Real CALC_ROTOR_TYPE_COST(const WHEEL_PRICE_RECORD& wheel) {
    const int type = IS_ROTOR_TYPE_11_TO_20(wheel.rotorTypeCode) ? 6 : wheel.rotorTypeCode;
    const auto costIn = [&](std::span<const TypeCost> table, Real diameter) {
        const TypeCost* found = findRowWhere(table, [&](const TypeCost& row) {
            return row.types.contains(type) && row.materials.contains(wheel.rotorMaterialCode) &&
                   row.diameters.contains(diameter);
        });
        return found ? found->cost.at(diameter) : Real(0);
    };
    // Rounding keeps a diameter that is a hair below 0.7 through its binary form out of the row
    // that ends there.
    if (type == 5) return costIn(costsOfType5, ROUND(wheel.rotorDiameter, 6));
    // The unit matters: type 6 in a light material at 1000 mm costs 55 + 0.03 * 1000 = 85, but a
    // diameter of 1.0 would fit the first row and give 82.
    return isOneOf(type, 6, 7) ? costIn(slidingCosts, wheel.diameterMm) : costIn(steppedCosts, wheel.rotorDiameter);
}

Real CALC_ROTOR_TYPE_MASS(const WHEEL_PRICE_RECORD& wheel) {
    // Fewer types are turned into 6 than for the cost: 16 to 20 have a cost but find no row here
    // and weigh 0.
    const int type = IS_ROTOR_TYPE_11_TO_15(wheel.rotorTypeCode) ? 6 : wheel.rotorTypeCode;
    const Real diameter = ROUND(wheel.rotorDiameter, 6);
    const TypeMass* found = findRowWhere(
        typeMasses, [&](const TypeMass& row) { return row.types.contains(type) && row.diameters.contains(diameter); });
    return found ? found->mass : Real(0);
}

}  // namespace quendo::wheelprice
