// Size, cost and mass of the casing of construction 3. Lengths are in m.
#include "pricing/wheel/cost/casing.hpp"

#include <optional>

namespace quendo::wheelprice {
namespace {

// Works out the casing of a wheel in two steps: first its size, then the cost and mass that follow
// from it. The size is the requested one, with a side that is too small replaced by the rotor
// diameter plus a margin that depends on rotor type and diameter. The caller hands this size back
// to costCasing, which adds labour, frame and sheets for the cost and weighs the steel piece by
// piece. A wheel without a margin keeps width and height at 0, and later steps read that as having
// no size.
constexpr Range smallRotors{0.5, 1.1};

// What a casing is larger than its rotor
constexpr Real narrowMargin = 0.05_s;
// Added once to the diameter, not once on each side: a 1 m rotor gets a casing of 1.1 m.
constexpr Real wideMargin = 0.1_s;

constexpr CodeSet typesWithNarrowMargin{0, 8, 9, 10, 21};
constexpr CodeSet typesWithWideMarginWhenSmall{4, 5, 6, 7, 11, 12, 13, 14, 16, 17, 18, 19};
// The three sets do not overlap, and none holds 1, 2 or 3, so those types get no margin and no
// size.
constexpr CodeSet typesWithSteppedMargin{15, 20};

/// By the diameter in whole mm
constexpr Band steppedMargins[] = {
    {upTo(899), 0.25_s}, {upTo(1099), 0.2_s}, {upTo(1199), 0.15_s}, {upTo(1399), 0.1_s}, {anySize, 0.05_s},
};

// Rounding closes the gaps between the bands: 899.6 mm becomes 900 and gets 0.2 m.
Real GET_CASING_MARGIN(Real diameterMm) { return bandValue(steppedMargins, ROUND(diameterMm, 0)); }

std::optional<Real> marginOf(const WHEEL_PRICE_RECORD& wheel) {
    if (!isOneOf(wheel.casingCode, FRAMED_CASING, PLAIN_CASING)) return std::nullopt;
    if (typesWithNarrowMargin.contains(wheel.rotorTypeCode)) return narrowMargin;
    if (typesWithSteppedMargin.contains(wheel.rotorTypeCode)) return GET_CASING_MARGIN(wheel.diameterMm);
    // Keeps an unknown type from falling through to the margins of the last line.
    if (!typesWithWideMarginWhenSmall.contains(wheel.rotorTypeCode)) return std::nullopt;
    return smallRotors.contains(ROUND(wheel.rotorDiameter, 4)) ? wideMargin : narrowMargin;
}

Real sideLength(Real requested, Extended smallest, int rotorType) {
    // Rounding takes out the small error that the single-precision margins bring in.
    const Real needed = ROUND(smallest, 4);
    const bool isLargeEnough =
        typesWithSteppedMargin.contains(rotorType) ? !(needed > requested) : Real(ROUND(requested, 4)) >= needed;
    // The sides are returned unrounded. With 1.1 m needed, a requested 1.09996 m rounds to 1.1 and
    // is kept as it is; the types with a stepped margin compare the unrounded request and would
    // replace it. A request of 0 gives the smallest side.
    return isLargeEnough ? requested : Real(smallest);
}

Real CALC_FRAME_MASS(Real height, Real width) {
    // Two strips of 2 mm steel, 0.318 m wide, one as long as the height and one as long as the
    // width. A casing of 1.3 by 1.3 m gives about 13 kg.
    return steelDensity * (0.318_s * height * 0.002_s + 0.002_s * 0.318_s * width);
}

/// Hours of labour.
Real CALC_CASING_BASE_COST(Real diameter) { return 0.4123_s * diameter + 1.1168_s; }

/// What the sheets of a casing are costed by.
struct CostedSize {
    // Only chooses the fit in sheetCost, and can be larger than the real rotor.
    Real diameter;
    Real face;  // m²
};

/// Some rotor types pay for an oversized casing as for the square one of a larger rotor.
CostedSize costedSize(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    const Real diameter = wheel.rotorDiameter;
    const CostedSize asBuilt{diameter, size.width * size.height};
    const bool hasWideMargin = types5To7And11To15.contains(wheel.rotorTypeCode);
    if (!hasWideMargin && !types8To10And21.contains(wheel.rotorTypeCode)) return asBuilt;

    const Real margin = hasWideMargin && Real(ROUND(diameter, 3)) < 1.1 ? wideMargin : narrowMargin;
    const auto isSnug = [&](Real side) { return margin >= Real(ROUND(side - diameter, 3)); };
    // Both sides must be within the margin. A type 8 rotor of 1 m in 1.3 by 1.2 m is not, and is
    // costed as a 1.25 m rotor with a face of 1.3 * 1.3 = 1.69 m².
    if (isSnug(size.width) && isSnug(size.height)) return asBuilt;
    const Real side = GET_LARGER(size.width, size.height);
    return {side - margin, square(side)};
}

/// Fits to the costs of the standard sizes; outside 0.5 to 3 m there is none.
Real sheetCost(const CostedSize& size) {
    const Real face = size.face;
    // Must stand before the fit for smaller rotors, whose range ends at 2.4 too. The second test
    // makes sure that 2.4 m itself is costed here.
    if (Range{2.4, 3}.contains(size.diameter) || storeInt16(10 * size.diameter) == 24) {
        return -2.0307_s * square(face) + 61.655_s * face + 117.02_s;
    }
    if (!Range{0.5, 2.4}.contains(size.diameter)) return 0;
    // A face of 1.69 m² costs about 230.5.
    return 2.8363_s * cube(face) - 35.277_s * square(face) + 180.2_s * face + 12.986_s;
}

Real CALC_COST_CASING_COST(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    if (!isOneOf(wheel.casingCode, FRAMED_CASING, PLAIN_CASING)) return 0;
    const Real frameCost =
        wheel.casingCode == FRAMED_CASING ? 1.446_s * CALC_FRAME_MASS(size.height, size.width) + 9.8571_s : 0;
    return frameCost + sheetCost(costedSize(wheel, size));
}

// The lengths of two brackets: one by the diameter, the other by the casing's width
constexpr Band rotorBrackets[] = {{upTo(1.1), 0.2_s}, {upTo(below(1.7)), 0.4_s}, {anySize, 0.5_s}};
// Up to 1.15 m wide there is no second bracket. below() leaves 2.1 m itself to the last band.
constexpr Band casingBrackets[] = {{upTo(1.15), 0}, {upTo(below(2.1)), 0.5_s}, {anySize, 0.7_s}};

Real CALC_COST_CASING_MASS(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    constexpr Extended sheet = 0.002_s;
    const Real width = size.width;
    const Real height = size.height;
    const Extended beams = sheet * 0.12_s * (width / 2 - 0.025_s) + sheet * 0.12_s * (height - 0.05_s) +
                           sheet * 0.11_s * height + sheet * 0.11_s * width;
    // The sheet has a round opening for the rotor: 1.3 by 1.3 m around a 1.2 m rotor leaves about
    // 0.56 m².
    const Extended face = sheet * (width * height - 3.14_s * square(wheel.rotorDiameter / 2));
    const Extended brackets = 0.286_s * bandValue(rotorBrackets, ROUND(wheel.rotorDiameter, 3)) * 0.004_s +
                              bandValue(casingBrackets, ROUND(width, 3)) * 0.236_s * sheet;
    // Beams, face and brackets are volumes for one side of the casing, hence the 2. The frame is
    // added once, by mass.
    const Real steel = 2 * (beams + face + brackets);  // m³
    const Real frameMass = wheel.casingCode == FRAMED_CASING ? CALC_FRAME_MASS(height, width) : Real(0);
    return steelDensity * steel + 5 + frameMass;
}

}  // namespace

CasingSize CALC_COST_CASING_SIZE(const WHEEL_PRICE_RECORD& wheel) {
    if (wheel.casingCode == NO_CASING) return {};
    // The depth depends on the rotor alone and is set even if width and height stay 0.
    CasingSize size{.depth = smallRotors.contains(ROUND(wheel.rotorDiameter, 3)) ? 0.276_s : 0.316_s};
    if (const std::optional<Real> margin = marginOf(wheel)) {
        size.width = sideLength(wheel.casingWidth, wheel.rotorDiameter + *margin, wheel.rotorTypeCode);
        // Each side is judged by itself: a type 0 rotor of 1.2 m with 1.5 m requested for the
        // width and 0 for the height gets 1.5 by 1.25 m.
        size.height = sideLength(wheel.casingHeight, wheel.rotorDiameter + *margin, wheel.rotorTypeCode);
    }
    return size;
}

/// A casing without a size has no sheets to weigh.
Item costCasing(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    // At 0 by 0 the rotor's opening would make the face, and with it the mass, negative.
    const bool hasSize = size.width != 0 && size.height != 0;
    return {labourCostPerHour * CALC_CASING_BASE_COST(wheel.rotorDiameter) + CALC_COST_CASING_COST(wheel, size),
            hasSize ? CALC_COST_CASING_MASS(wheel, size) : Real(0)};
}

}  // namespace quendo::wheelprice
