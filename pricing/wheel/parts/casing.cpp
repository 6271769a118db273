// Family, size, mass and price of the casings of the part-price model. Unless it says otherwise, a length is in mm.
#include "pricing/wheel/parts/casing.hpp"

#include "pricing/lengths.hpp"
#include "pricing/wheel/parts/base_rates.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {
namespace {

// Chooses the casing of a wheel and works out its size, mass and price. chooseCasing comes first:
// it settles family, number and sides, and the other public functions that take a Casing work from
// that result. Where isBuiltAsQ is set, the "Q" formulas give mass and price whatever the family
// says; otherwise only family "B" has them. The sides in a Casing are in m, and the "B" formulas
// convert them to mm. A "B" casing may come without sides, and is then worked out from the rotor
// diameter.
bool hasSize(const Casing& casing) { return casing.width != 0 && casing.height != 0; }

// ---- Family "B"

constexpr Real largestSideB = 2650;
constexpr int largestRotorB = 2500;  // mm; the sizes by diameter end here

// By the rotor diameter
constexpr Band marginsB[] = {{upTo(1100), 100}, {anySize, 150}};
constexpr Band sheetThicknessesB[] = {{upTo(1100), 0.0015_s}, {anySize, 0.002_s}};  // m
constexpr Band fixedPricesB[] = {
    {upTo(900), 17},
    {upTo(1200), 33},
    {anySize, 36},
};
constexpr Band labourMinutesB[] = {
    {upTo(1100), 30 + 30 + 45},  {upTo(1500), 45 + 45 + 60}, {upTo(1900), 45 + 45 + 80},
    {upTo(2100), 45 + 45 + 120}, {anySize, 60 + 80 + 120},
};

/// By the side of the casing
constexpr Band sheetCountsB[] = {
    {{0, 1100}, 1},    {{above(1100), 1400}, 2},        {{above(1400), below(1650)}, 3},
    {{1650, 1950}, 4}, {{above(1950), below(2350)}, 5}, {{2350, below(2550)}, 6},
    {{2550, 2650}, 7},
};

constexpr Extended markupB = 4;
constexpr Extended sidePanelFactorB = 1.12_s;
constexpr Extended flatPriceOfCasing2 = 1000;
constexpr Extended familyFactorB = 1.18_s;

/// Material and labour of the standard casing for a rotor of that diameter.
Real workshopCostB(Real diameter) {
    // At a diameter of 1000 the side is 1100, which still counts as one sheet, so sheets is 0.65.
    // Material comes to about 57.12, the fixed price is 33 and labour is 21 * 105 / 60 = 36.75,
    // together about 126.87.
    const Real side = diameter + bandValue(marginsB, diameter);
    const Real sheets = 0.65_s * bandValue(sheetCountsB, side);
    const Real material = 1.2_s * 2.5_s * bandValue(sheetThicknessesB, diameter) * 1.25_s * 7800 * sheets +
                          sheets * 92 / 6 + 2.25_s * (diameter * 2 / 1000 + diameter / 1000 * 2 * 3.1415_s);
    const Real labour = hourlyRate * bandValue(labourMinutesB, diameter) / 60;
    return material + bandValue(fixedPricesB, diameter) + labour;
}

// The workshop cost is multiplied by 4 and 1.18, and for casing 1 by 1.12 as well. A cost of
// 126.87 thus gives about 598.8 for casing 3 and 670.7 for casing 1. Casing 2 costs 1.18 * 1000 =
// 1180 at any diameter.
Real CALC_CASING_PRICE_B_BY_DIAMETER(Real diameter, int number) {
    Real price = 0;
    if (number == 1) price = markupB * sidePanelFactorB * workshopCostB(diameter);
    if (number == 2) price = flatPriceOfCasing2;
    if (number == 3) price = markupB * workshopCostB(diameter);
    return familyFactorB * price;
}

/// A casing beyond the largest standard one is priced as the smallest; hosts hold such prices.
Real CALC_CASING_PRICE_B_BY_SIZE(const Casing& casing) {
    const Real side = toMillimetres(GET_LARGER(casing.width, casing.height));
    // A diameter of 0 still falls into the first band of each table, so the price does not become
    // 0. hasCasingPrice is what tells such a casing apart.
    const Real diameter = side <= largestSideB ? standardDiameterFor(side) : Real(0);
    Real price = 0;
    if (casing.number == 1) price = markupB * sidePanelFactorB * workshopCostB(diameter);
    if (isOneOf(casing.number, 3, 6)) price = markupB * workshopCostB(diameter);
    return familyFactorB * price;
}

Real CALC_CASING_MASS_B(const Casing& casing, Real diameter, int rotorType) {
    if (casing.number <= 0) return 0;
    Real width = toMillimetres(casing.width);
    Real height = toMillimetres(casing.height);
    // One missing side is enough to replace both, so a single ordered side is not used.
    if (width == 0 || height == 0) width = height = diameter + (diameter < 1200 ? 100 : 150);

    const bool isLarge = GET_LARGER(width, height) >= 1200;
    // The round opening is 40 narrower than the rotor and is taken off the sheet area below. Areas
    // are in mm² and are divided by 1e6, lengths by 1000.
    const Extended opening = 3.14_s / 4 * square(diameter - 40);
    Real mass;
    if (isLarge) {
        mass = 10 + 31.2_s * ((width + 94) * (height + 94) - opening + 174 * height + 87 * width) / 1e6 +
               6.81_s * (SQR(square(height) + square(width)) - 135 - diameter) / 1000 + 1.78_s * (diameter - 40) / 1000;
    } else {
        mass = 23.4_s * ((width + 58) * (height + 58) - opening + 124 * height) / 1e6 + 3;
    }
    // Casing 1 weighs more by its sides: at 1100 by 1100 this adds 6.2 * 2100 / 1000 = 13.02.
    if (casing.number == 1) mass += (isLarge ? 9.5_s : 6.2_s) * (width + height - 100) / 1000;
    if (rotorType > 0) mass += diameter < 1700 ? 8 : 12;
    return mass;
}

// ---- Families "Q" and "EQ"

constexpr Extended marginQ = 0.14_s;  // m
constexpr Extended sidePanelFactorQ = 1.06_s;

/// By the rotor diameter
constexpr Band depthsQ[] = {{upTo(below(1901)), 456}, {upTo(below(2801)), 460}, {anySize, 500}};

/// By the rotor diameter in m
constexpr Band driveMassesQ[] = {{upTo(below(1.7_s)), 8}, {upTo(below(3)), 12}, {anySize, 20}};

Real CALC_CASING_PRICE_Q(const Casing& casing) {
    const Real side = GET_LARGER(casing.width, casing.height);  // m
    // Taking marginQ off the side gives back the rotor diameter where chooseCasing derived the
    // size. For 2.14 m the bracket is 3282 + 25.822 * (442 * 2 - 207), about 20763, and the price
    // about 3878.
    const Real price = 0.036_s * 6 * (3282 + 25.822_s * (442 * (side - marginQ) - 207)) / quotedCostFactor;
    return isOneOf(casing.number, 1, 6) ? Real(price * sidePanelFactorQ) : price;
}

/// Sheets, fittings and the struts from the rotor to the corners.
Real shellMassQ(Real width, Real height, Real diameter) {
    // Half the diagonal less the rotor radius and 20: for a casing of 2140 by 2140 and a rotor of
    // 2000 about 1513 - 1000 - 20 = 493.
    const Extended strut = SQR(square(width / 2) + square(height / 2)) - diameter / 2 - 20;
    if (diameter > 2800) {
        // This equals pi / 2 * (diameter - 40)², the area of two round openings that are each 40
        // narrower than the rotor.
        const Extended opening = 3.1415_s * (0.5_s * square(diameter) - 40 * diameter + 800);
        return 7870 * ((2 * height + 3014) * width + 3684 * height - opening) / 1e9 + 66 + strut * 0.052886;
    }
    const Real frameThickness = diameter < 1901 ? 2 : 3;
    const Extended steel = 186 * frameThickness * width + 146 * frameThickness * height - 17520 * frameThickness +
                           256245 + 159 * width + 352 * height + 2 * width * height - square(diameter) / 2 +
                           40 * diameter;  // mm³
    return 7870 * steel / 1e9 + 61 + 0.0018888 * frameThickness * strut;
}

// Unlike the "B" mass, this has no fallback for missing sides. It relies on chooseCasing, which
// fills them in whenever isBuiltAsQ is set.
Real CALC_CASING_MASS_Q(const Casing& casing, const WHEEL_PRICE_RECORD& wheel) {
    const Real width = toMillimetres(casing.width);
    const Real height = toMillimetres(casing.height);
    Real mass = shellMassQ(width, height, wheel.diameterMm);
    // For sides of 2140 and a rotor of 2000 the depth is 460, which adds 4280 * 460 * 1.574e-5,
    // about 31.
    if (casing.number == 1) mass += (width + height) * bandValue(depthsQ, wheel.diameterMm) * 1.574e-5_s;
    // The bands of this table are in m, so it takes rotorDiameter and not diameterMm as the line
    // above does.
    if (wheel.rotorTypeCode > 0) mass += bandValue(driveMassesQ, wheel.rotorDiameter);
    return mass;
}

// ---- Sizes

constexpr Real shallowDepth = 265;
constexpr Real deepDepth = 305;

CasingSize inMetres(Real width, Real height, Real depth) { return {width / 1000, height / 1000, depth / 1000}; }

/// Only "B" is sized here: a "Q" casing has had its size since it was chosen.
CasingSize CALC_CASING_SIZE_FROM_DIAMETER(CasingFamily family, Real diameter) {
    const int whole = storeInt16(diameter);
    if (family != CasingFamily::B || whole > largestRotorB) return {};
    if (whole >= 500 && whole <= 1100) return inMetres(whole + 100, whole + 100, shallowDepth);
    return inMetres(whole + 150, whole + 150, deepDepth);
}

Real CALC_CASING_DEPTH_FROM_SIZE(CasingFamily family, Real diameter, Real width, Real height) {
    if (family == CasingFamily::none) return 0;
    // One side above 1200 is enough for the depth to follow the family. Up to that size the
    // families share two depths, chosen by the rotor diameter.
    if (width > 1200 || height > 1200) return family == CasingFamily::B ? deepDepth : bandValue(depthsQ, diameter);
    return diameter <= 1100 ? shallowDepth : deepDepth;
}

// A casing code is the number of a "B" casing, or 10 more than that of a "Q" or "EQ" one. 4 and 10 order none.
CasingFamily familyOf(const WHEEL_PRICE_RECORD& wheel) {
    if (isOneOf(wheel.casingCode, NO_CASING, 4, 10)) return CasingFamily::none;
    // 4 and 10 are already sorted out above, so this test does not take them for "B" casings.
    if (wheel.casingCode <= 10) return CasingFamily::B;
    if (wheel.wheelConstructionCode == CONSTRUCTION_INLINE_SPOKED) return CasingFamily::Q;
    return wheel.wheelConstructionCode == CONSTRUCTION_SPOKED ? CasingFamily::EQ : CasingFamily::none;
}

// Codes 3 and 13 both give casing 3, and only the family tells them apart. 10 itself stays 10.
int numberOf(int casingCode) {
    if (casingCode == 4) return 0;
    return casingCode > 10 ? casingCode - 10 : casingCode;
}

}  // namespace

Casing chooseCasing(const WHEEL_PRICE_RECORD& wheel, bool isOrdered) {
    const CasingFamily family = familyOf(wheel);
    // A spoked wheel that is ordered is built as "Q" even if its family is "B" or none. This is
    // why the functions below ask for isBuiltAsQ before they look at the family.
    const bool isBuiltAsQ =
        isOrdered && (family == CasingFamily::Q || wheel.wheelConstructionCode == CONSTRUCTION_SPOKED);
    Casing casing{family, numberOf(wheel.casingCode), isBuiltAsQ, wheel.casingWidth, wheel.casingHeight};
    // Both sides are set even if one was given. A rotor of 2.0 m gets 2.14 m each way.
    if (isBuiltAsQ && !hasSize(casing)) casing.width = casing.height = wheel.rotorDiameter + marginQ;
    return casing;
}

// The number has already lost its 10, so codes 14 and 20 arrive here as 4 and 10 and count as
// well.
bool isRotorAlone(const Casing& casing) { return isOneOf(casing.number, 0, 4, 10); }

// The diameter must be in m, like the sides. A casing exactly as wide as the rotor holds it, and
// one that is not built or has no size yet passes.
bool holdsRotor(const Casing& casing, Real diameter) {
    const bool isBuilt = casing.family != CasingFamily::none || casing.isBuiltAsQ;
    return !isBuilt || !hasSize(casing) || !(GET_SMALLER(casing.width, casing.height) < diameter);
}

bool hasCasingPrice(const Casing& casing, Real diameterMm) {
    // The price formula falls to 0 or below for a larger side of up to about 0.32 m.
    if (casing.isBuiltAsQ) return !(CALC_CASING_PRICE_Q(casing) <= 0);
    if (casing.family != CasingFamily::B) return true;
    // Beyond the list of "B" casings, one would have no size and the price of the smallest.
    if (hasSize(casing)) return !(toMillimetres(GET_LARGER(casing.width, casing.height)) > largestSideB);
    // Both limits agree: the largest rotor of 2500 with its margin of 150 makes the largest side
    // of 2650.
    return !(storeInt16(diameterMm) > largestRotorB);
}

Real casingMass(const Casing& casing, const WHEEL_PRICE_RECORD& wheel) {
    if (casing.isBuiltAsQ) return CALC_CASING_MASS_Q(casing, wheel);
    if (casing.family != CasingFamily::B) return 0;
    return CALC_CASING_MASS_B(casing, wheel.diameterMm, wheel.rotorTypeCode);
}

Real casingPrice(const Casing& casing, const WHEEL_PRICE_RECORD& wheel) {
    if (casing.isBuiltAsQ) return CALC_CASING_PRICE_Q(casing);
    if (casing.family != CasingFamily::B) return 0;
    // The size must be tested first: without one, the price by size would start from a side of 0
    // and be that of a rotor of 500.
    return hasSize(casing) ? CALC_CASING_PRICE_B_BY_SIZE(casing)
                           : CALC_CASING_PRICE_B_BY_DIAMETER(wheel.diameterMm, casing.number);
}

CasingSize casingSize(const Casing& casing, Real diameterMm) {
    // Without a size, any family but "B" gets an empty size here.
    if (!hasSize(casing)) return CALC_CASING_SIZE_FROM_DIAMETER(casing.family, diameterMm);
    const Real width = toMillimetres(casing.width);
    const Real height = toMillimetres(casing.height);
    return inMetres(width, height, CALC_CASING_DEPTH_FROM_SIZE(casing.family, diameterMm, width, height));
}

// Rotors go in steps of 100 from 500. Their casings are 100 larger up to a side of 1200, and 150 larger from 1350.
Real standardDiameterFor(Real side) {
    // Rounds up to the next step: a side of 1150 gives 10.5, so 11 steps and 1100. Sides up to 600
    // give 500.
    if (side <= 1200) return GET_LARGER(500, 100 * CEIL((side - 100) / 100));
    // A side of 1300 gives 1200 and one of 1400 gives 1300. Just above 1200 the formula alone
    // would yield 1100, so 1200 is the least.
    return GET_LARGER(1200, 100 * CEIL((side - 150) / 100));
}

}  // namespace quendo::wheelprice
