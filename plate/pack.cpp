// Counts and weighs the plates of a pack.
#include "plate/pack.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

/// How far a series' plates yield to pressure: with the cube of their thinness, and less in steel.
Real deflectionFactorOf(const TECH_ROW& row) {
    switch (row.modelKey.front()) {
        case 'K':
        case 'U':
        case 'Y': return plateSizeOf(row) >= 415 ? 2 : 0;
        case 'M': return 2 * cube(0.2_d / 0.25);
        case 'I': return 70.0_d * 2 / 220 * cube(0.2_d / 0.1);
        default: return 0;
    }
}

/// To the nanometre, so that a length that holds a whole number of plates is not one short.
Real roundedMetres(Real millimetres) {
    const Real metres = millimetres * 0.001;
    return ROUND(metres, 9);
}

Real massOf(const TECH_ROW& row, const CASE_RECORD& plateCase, Real platePairs) {
    const Real packs =
        (row.plateMass * 2 * platePairs + plateCase.moduleCount * row.moduleFrameMass) * plateCase.exchangerCount;
    if (isOneOf(plateCase.damperCode, 0, 1000)) return packs;
    return packs + row.moduleFrameMass * plateCase.exchangerCount / 2;
}

}  // namespace

Real plateSizeOf(const TECH_ROW& row) { return VAL(MID(row.modelKey, 2, 4)); }

PlatePack stackPlates(const TECH_ROW& row, const CASE_RECORD& plateCase) {
    const Real deflection = 0.25_d / 1000 * plateCase.pressureDifference;  // mm
    const Extended shift = deflection * deflectionFactorOf(row);
    PlatePack pack{.spacing = {roundedMetres(row.hotPlateSpacing - shift), roundedMetres(row.coldPlateSpacing + shift)},
                   .plateThickness = roundedMetres(row.plateThickness),
                   .embossAngle = row.embossAngle / 180 * 3.14159};

    const Real modules = plateCase.moduleCount;
    const Real packLength = plateCase.packLengthMm / 1000;
    const Real effectiveLength = packLength - modules * 2 * row.moduleEndAllowance * 0.001;
    pack.platePairs =
        INT(effectiveLength / modules / (pack.spacing.cold + pack.spacing.hot + 2 * pack.plateThickness)) * modules;
    pack.mass = massOf(row, plateCase, pack.platePairs);
    return pack;
}

}  // namespace quendo
