// Price and mass of the standard, the large and the small rotor. The price formulas are fits to the workshop's costs.
#include "pricing/wheel/parts/rotor.hpp"

#include "pricing/lengths.hpp"
#include "pricing/wheel/parts/base_rates.hpp"
#include "pricing/wheel/price_tables.hpp"
#include "wheel/rotor_geometry.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {
namespace {

/// All in m.
struct Rotor {
    int material;
    Real diameter;
    // A diameter, like the one above: channelCount subtracts its square from that of the rotor.
    Real hub;
    Real rim;  // what the rim takes of the diameter
    Real depth;
    Real wellHeight;
    Real foil;
};

// Taken for every construction except CONSTRUCTION_SMALL, whatever depth the record holds.
constexpr Real usualDepth = 0.2_s;
constexpr Real usualFoil = 7e-05_s;
constexpr Real thinFoil = 5e-05_s;  // construction 5 is made of it, but priced with the usual one
// Counted for both foils of a winding, so it adds 0.1 mm to the height of each.
constexpr Real coatingThickness = 5e-05_s;
constexpr Real standardRim = 0.006_s;
constexpr Real largeRim = 0.004_s;
constexpr Real smallRim = 0.002_s;

constexpr CodeSet weighedWithCoating{5, 7, 8};  // material 4 is priced with its coating, but weighed without

/// The length of all windings in m: the face over the height of one winding.
Real channelCount(const Rotor& rotor, CodeSet coatedMaterials) {
    // The caller names the coated materials because pricing and weighing use different sets.
    const Real coating = coatedMaterials.contains(rotor.material) ? coatingThickness : Real(0);
    // One winding is a flat foil, a waved foil and a well high. Leaving out the hub, a 1 m rotor
    // with a 6 mm rim, 1.8 mm wells and 0.07 mm foil has 0.776 / 0.00194, about 400 m; a coating
    // lowers that to about 380 m.
    return 3.14159_s * (square(rotor.diameter - rotor.rim) - square(rotor.hub)) / 4 /
           ((coating + rotor.foil) * 2 + rotor.wellHeight);
}

// Weighs the flat foil first and derives the waved one from it by the ratio of their lengths.
Real CALC_MATRIX_MASS(const Rotor& rotor) {
    const Real well = rotor.wellHeight;
    const bool hasWideWaves = well > 0.0014_s && well < 0.0016_s;
    // Half a wave is normally as wide as the well is high, so the waved foil is 1.414 times as
    // long as the flat one at any height. Wells of about 1.5 mm have half waves of 1.7 mm, and the
    // ratio there is about 1.511.
    const Real waveLength = hasWideWaves ? 2 * SQR(square(well) + square(0.0017_s)) : 2 * SQR(2) * well;
    const Extended flatFoil = aluminiumDensity * rotor.foil * rotor.depth * channelCount(rotor, weighedWithCoating);
    const Real bothFoils = flatFoil * (1 + 1.08_s * waveLength / (2 * well));

    // The coating adds 13/189 of the foil mass: here on both foils, for the hybrid below on the
    // flat foil alone. Multiplying before dividing keeps 202 / 189 from being an integer division.
    if (weighedWithCoating.contains(rotor.material)) return bothFoils * 202 / 189;
    if (rotor.material == MATERIAL_HYBRID_K) return bothFoils + flatFoil * 13 / 189;
    return bothFoils;
}

/// `structure` is the mass of hub, spokes and rim over the diameter.
Real CALC_ROTOR_MASS(const Rotor& rotor, const Linear& structure) {
    return CALC_MATRIX_MASS(rotor) + rotor.diameter * structure.slope + structure.base;
}

// A material without a row has no price, and the rotor is then refused.
struct MaterialRate {
    int material;
    Real perKg;
};

// ---- The standard rotor: constructions 0 and 10

constexpr MaterialRate standardRates[] = {
    {0, 2.9_s},   // A
    {1, 4.5_s},   // E
    {2, 2.9_s},   // H
    {3, 4.45_s},  // C
    {4, 13.9_s},  // H
    {5, 6.5_s},   // D
    {6, 2.9_s},   // K
    {7, 5.0_s},   // M
    {8, 6.5_s},   // P
};
constexpr int materialC = 3;

// By the diameter in mm
constexpr Band sizeFactors[] = {
    {from(above(1100)), 1},
    {from(900), 1.08_s},
    {from(above(0)), 1.25_s},
};
constexpr Band fixedPrices[] = {
    {from(1101), 75},
    {anySize, 30},
};
constexpr Band fixedPricesOfMaterialC[] = {
    {from(1101), 1200.0_d / 9},
    {anySize, 75},
};
// Counts single spokes from hub to rim, hence the halving where their mass is worked out over the
// whole diameter.
constexpr Band spokeCounts[] = {{upTo(500), 1}, {upTo(800), 4}, {upTo(1500), 8}, {anySize, 16}};
constexpr Band assemblyMinutes[] = {{upTo(500), 35}, {upTo(800), 41}, {upTo(1500), 89}, {anySize, 163}};
constexpr Band horizontalSurcharges[] = {
    {{500, 1099}, 87},
    {anySize, 102},
};

// Material by weight, a fixed part and labour make up the cost, which is multiplied by 4. The
// surcharge for the hybrid and the size factor then act on the whole amount.
Real CALC_ROTOR_PRICE_STANDARD(const Rotor& rotor, Real ratePerKg) {
    const Real diameterMm = toMillimetres(rotor.diameter);
    // The rim as a 3 mm sheet: circumference times depth times thickness times density.
    const Extended rimMass = rotor.depth * rotor.diameter * aluminiumDensity * 3.1415_s * 0.003_s;
    const Extended spokeMass =
        bandValue(spokeCounts, diameterMm) / 2 * 0.005_s * 0.025_s * aluminiumDensity * rotor.diameter;
    const Real materialPart = (rimMass + CALC_MATRIX_MASS(rotor) + spokeMass) * ratePerKg;
    const Real fixedPart = bandValue(rotor.material == materialC ? fixedPricesOfMaterialC : fixedPrices, diameterMm);
    // The squared term lets labour grow with the face. At 1000 mm this is 89 + 10.4 + 10, about
    // 109 minutes.
    const Real minutes = bandValue(assemblyMinutes, diameterMm) + square(diameterMm / 310) + 10;

    Real price = 4 * (materialPart + fixedPart + hourlyRate * minutes / 60);
    if (rotor.material == MATERIAL_HYBRID_K) price = price * 1.13_s * 1.035_s;
    // The bands of sizeFactors are open upwards, so their order matters: 1000 mm passes the first
    // and takes 1.08, and 800 mm takes 1.25.
    return bandValue(sizeFactors, diameterMm) * price;
}

// Sizes outside 500 to 1099 mm take the higher surcharge, and that includes those below 500 mm.
Real CALC_ORIENTATION_PRICE(Real diameterMm, int orientation) {
    return orientation == HORIZONTAL ? bandValue(horizontalSurcharges, diameterMm) : Real(0);
}

// Above hubDiameterLimit the structure is empty, and the mass is that of the matrix alone.
Linear standardStructure(Real diameter) {
    if (diameter <= 0.399_s) return {1.5_s, 2.7_s};
    if (diameter <= 1.1_s) return {1.5_s, 6.5_s};  // the band from 0.4 m begins where the one up to 0.399 m ends
    if (diameter > 1.1_s && diameter <= hubDiameterLimit) return {5.5_s, 7.8_s};
    return {};
}

// ---- The large rotor: constructions 1 and 6

constexpr MaterialRate largeRates[] = {
    {0, 72.61_s},                              // A
    {1, 139.75_s},                             // E
    {4, 144.5_s},                              // H
    {5, 144.5_s},                              // D
    {6, 0.62_s * 72.61_s + 0.38_s * 144.5_s},  // K
    {7, 144.5_s},                              // M
    {8, 144.5_s},                              // P
};
constexpr Extended largeFixedPrice = 520 * 2 + 9492 + 1200;

/// By the well height in mm: higher wells take fewer windings.
constexpr Band windingFactors[] = {
    {upTo(1.55_s), 1}, {upTo(1.75_s), 0.855_s}, {upTo(2.05_s), 0.735_s}, {anySize, 0.6_s}};

// Takes the rotor by value, because it overwrites hub and rim; the caller still needs its own
// values for the mass.
Real CALC_ROTOR_PRICE_LARGE(Rotor rotor, Real ratePerKg) {
    rotor.hub = 0.286_s;  // the price list's matrix is not quite the one that is weighed
    rotor.rim = standardRim;
    // Unlike CALC_MATRIX_MASS, this uses one wave ratio for all well heights and counts the
    // coating for all sorption materials.
    const Real matrixMass = aluminiumDensity * 1.03_s * usualDepth * channelCount(rotor, sorptionMaterials) *
                            usualFoil * (1.4141_s * 1.08_s + 1);
    const Real matrixPart = matrixMass * ratePerKg;

    const Real diameter = rotor.diameter;
    // Winding effort as a quadratic in the diameter in m. At 2 m it is 1.25 * 1.2 = 1.5, and wells
    // of 1.8 mm reduce it to about 1.10.
    Real winding = (square(diameter) * 0.094444 + 0.5478_s * diameter - 0.2233_s) * 1.2_s;
    winding *= bandValue(windingFactors, toMillimetres(rotor.wellHeight));

    // Below 2.041 m both segment costs are halved, so the price jumps at that diameter.
    const Extended segmentShare = diameter < 2.041_s ? 0.5 : 1;
    const Real segmentsA = 0.8_s * (250 * diameter + 534.2_s - 41.81_s * square(diameter)) * 8 * segmentShare;
    const Real segmentsB = 8 * (44 * diameter + 133.3_s) * segmentShare;

    const Extended cost =
        657.62_s * winding + matrixPart + segmentsA + segmentsB + 0.38_s * 180 * matrixMass / 9.13_s + largeFixedPrice;
    return 6 * cost * 0.036_s / quotedCostFactor;
}

Linear largeStructure(Real diameter) { return diameter <= 2 ? Linear{17, 23} : Linear{18, 33}; }

// ---- The small rotor: constructions 2 and 5

/// Each price is linear in the depth in m.
struct SmallRotorRates {
    // Materials 2, 3 and 4 have no row in the table below, so a small rotor of them is refused.
    int material;
    Linear perDiameter;
    Linear perLowWinding;  // wells below 1.55 mm
    Linear perHighWinding;
};

constexpr SmallRotorRates smallRates[] = {
    {0, {23.11_s, 247.05_s}, {0.3916_s, 16.7_s}, {0.3916_s, 15.072_s}},
    {1, {23.11_s, 388.4_s}, {0.3916_s, 27}, {0.3916_s, 24.4_s}},
    {5, {25.09_s, 300}, {0.3916_s, 38.3_s}, {0.3916_s, 25.5_s}},
    {6, {24.86_s, 543.9_s}, {0.3916_s, 24.5_s}, {0.3916_s, 22.9_s}},
    {7, {25.09_s, 416.1_s}, {0.3916_s, 29.5_s}, {0.3916_s, 26.6_s}},
    {8, {25.09_s, 540.95_s}, {0.3916_s, 38.3_s}, {0.3916_s, 34.6_s}},
};

// Comes to 25 * 1.036 = 25.9. The 50 is a floating-point literal because 50 / 9 in integers would
// be 5.
constexpr Extended casingConstruction2Price = 50.0_d / 9 * 4.5_s * 1.036_s;

/// By the depth in m
constexpr Band depthSteps[] = {
    {from(above(0.16_s)), 73},
    {{above(0.14_s), below(0.16_s)}, 68},
    {{above(0.095_s), below(0.11_s)}, 67},
};

// Works on a copy so that the usual foil enters the price while the mass keeps the foil the rotor
// was described with.
Real CALC_ROTOR_PRICE_SMALL(Rotor rotor, const SmallRotorRates& rates) {
    rotor.foil = usualFoil;
    const Linear& perWinding = toMillimetres(rotor.wellHeight) <= 1.55_s ? rates.perLowWinding : rates.perHighWinding;
    const Extended cost = rotor.diameter * rates.perDiameter.at(rotor.depth) + bandValue(depthSteps, rotor.depth) +
                          channelCount(rotor, sorptionMaterials) * perWinding.at(rotor.depth);
    // The two branches meet at 0.6 m, where 7 - 0.6 / 0.4 is 5.5. Beyond it the markup falls as
    // the rotor grows, to 4.5 at 1 m.
    const Real markup = rotor.diameter <= 0.6_s ? 5.5_s : 7 - rotor.diameter / 0.4_s;
    return markup * cost / 10 / 1.035_s / 1.045_s;
}

// Slope and base both depend on the depth, whereas the other two structures are fixed within a
// diameter band.
Linear smallStructure(Real depth) { return {0.82_s * depth + 0.03_s, 8.5_s * depth}; }

// ---- One road for each of the three

Rotor describeRotor(const WHEEL_PRICE_RECORD& wheel, Real rim) {
    // True for one of the two small constructions; CONSTRUCTION_INLINE_SMALL gets the usual depth
    // and foil.
    const bool isMadeToDepth = wheel.wheelConstructionCode == CONSTRUCTION_SMALL;
    return {
        .material = wheel.rotorMaterialCode,
        .diameter = wheel.rotorDiameter,
        .hub = CALC_HUB_DIAMETER(wheel.rotorDiameter, wheel.wheelConstructionCode, hubDiameterLimit),
        .rim = rim,
        .depth = isMadeToDepth ? wheel.rotorDepth : usualDepth,
        .wellHeight = wheel.wellHeight,
        .foil = isMadeToDepth ? thinFoil : usualFoil,
    };
}

std::optional<PricedRotor> priceStandardRotor(const WHEEL_PRICE_RECORD& wheel) {
    const MaterialRate* rate = findRowBy(standardRates, &MaterialRate::material, wheel.rotorMaterialCode);
    if (!rate) return std::nullopt;
    const Rotor rotor = describeRotor(wheel, standardRim);
    // The surcharge for a horizontal rotor is added outside the price formula, so the size factor
    // does not raise it. The other two roads do not charge for orientation.
    const Real price =
        CALC_ROTOR_PRICE_STANDARD(rotor, rate->perKg) + CALC_ORIENTATION_PRICE(wheel.diameterMm, wheel.orientation);
    return PricedRotor{price, CALC_ROTOR_MASS(rotor, standardStructure(rotor.diameter)), rotor.depth};
}

std::optional<PricedRotor> priceLargeRotor(const WHEEL_PRICE_RECORD& wheel) {
    const MaterialRate* rate = findRowBy(largeRates, &MaterialRate::material, wheel.rotorMaterialCode);
    if (!rate) return std::nullopt;
    // This rim counts for the mass; the price formula replaces it with its own.
    const Rotor rotor = describeRotor(wheel, largeRim);
    const Real price = CALC_ROTOR_PRICE_LARGE(rotor, rate->perKg);
    return PricedRotor{price, CALC_ROTOR_MASS(rotor, largeStructure(rotor.diameter)), rotor.depth};
}

std::optional<PricedRotor> priceSmallRotor(const WHEEL_PRICE_RECORD& wheel) {
    const SmallRotorRates* rates = findRowBy(smallRates, &SmallRotorRates::material, wheel.rotorMaterialCode);
    if (!rates) return std::nullopt;
    const Rotor rotor = describeRotor(wheel, smallRim);
    PricedRotor priced{CALC_ROTOR_PRICE_SMALL(rotor, *rates), CALC_ROTOR_MASS(rotor, smallStructure(rotor.depth)),
                       rotor.depth};
    // Added to the finished price, so the markup of the small rotor does not apply to it.
    if (wheel.casingConstructionCode == 2) {
        priced.price += casingConstruction2Price;
        priced.mass += 0.1_s;
    }
    return priced;
}

}  // namespace

// An empty result, whether for an unknown construction or a material without a rate, makes
// priceWheelByParts refuse the wheel.
std::optional<PricedRotor> priceRotor(const WHEEL_PRICE_RECORD& wheel) {
    const int construction = wheel.wheelConstructionCode;
    if (construction == CONSTRUCTION_INLINE_STANDARD_PRICED) return priceStandardRotor(wheel);
    if (isOneOf(construction, CONSTRUCTION_INLINE_SPOKED, CONSTRUCTION_SPOKED)) return priceLargeRotor(wheel);
    if (isSmallRotor(wheel)) return priceSmallRotor(wheel);
    return std::nullopt;
}

// Also used by the order code, where small rotors get a larger allowance on the overall length.
bool isSmallRotor(const WHEEL_PRICE_RECORD& wheel) {
    return isOneOf(wheel.wheelConstructionCode, CONSTRUCTION_INLINE_SMALL, CONSTRUCTION_SMALL);
}

}  // namespace quendo::wheelprice
