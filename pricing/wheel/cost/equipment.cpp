// Cost and mass of the drive band and the options of construction 3.
#include "pricing/wheel/cost/equipment.hpp"

#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/wheel/cost/rotor_types.hpp"
#include "pricing/wheel/option_flags.hpp"
#include "wheel/rotor_geometry.hpp"

namespace quendo::wheelprice {
namespace {

// ---- The drive band

struct DriveBand {
    int drive;
    Item perMetre;
};

constexpr DriveBand driveBands[] = {
    {DRIVE_R, {2.12_s, 0.076_s}},
    {DRIVE_P, {9.64_s, 0.077_s}},
};

constexpr Real smallestDrivenRotor = 500;  // mm; no drive is built for a smaller one

/// In mm; the pulley stands in a corner of the casing.
struct Pulley {
    Real fromSide, fromBottom, diameter;
};

/// The length in mm of an open band around rotor and pulley; 0 without a drive.
Real driveBandLength(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    if (!hasDrive(wheel)) return 0;
    constexpr Extended bandThickness = 9.5_s;
    const Real diameter = ROUND(wheel.diameterMm, 0);
    const Real width = ROUND(toMillimetres(size.width), 0);
    const Real height = ROUND(toMillimetres(size.height), 0);
    const Pulley pulley = diameter < 500 || diameter > 1500 ? Pulley{150, 150, 80} : Pulley{125, 96.5_s, 67};
    const Extended aroundRotor = diameter + bandThickness;
    const Extended aroundPulley = pulley.diameter + bandThickness;

    // The two straight runs, prolonged beyond the pulley, meet in the apex.
    const Real rotorToPulley = SQR(square(width / 2 - pulley.fromSide) + square(height / 2 - pulley.fromBottom));
    const Real pulleyToApex = rotorToPulley / (aroundRotor / aroundPulley - 1);
    const Real wrapAngle = 2 * CALC_ARC_COSINE(aroundPulley / 2 / pulleyToApex) * 180 / pi;  // ° on the pulley
    const Real rotorTangent = SQR(square(rotorToPulley + pulleyToApex) - square(aroundRotor / 2));
    const Real pulleyTangent = SQR(square(pulleyToApex) - square(aroundPulley / 2));
    return aroundPulley * pi * wrapAngle / 360 + (360 - wrapAngle) / 360 * aroundRotor * pi +
           2 * (rotorTangent - pulleyTangent);
}

Item bandPerMetre(int drive) {
    const DriveBand* band = findRowBy(driveBands, &DriveBand::drive, drive);
    return band ? band->perMetre : Item{};
}

Real CALC_DRIVE_BAND_COST(int drive, Real length) { return length * bandPerMetre(drive).cost / 1000; }
Real CALC_DRIVE_BAND_MASS(int drive, Real length) { return length * bandPerMetre(drive).mass / 1000; }

// ---- Options B and C, and the price option

/// Only the low 16 bits of the code count.
Real CALC_OPTION_B_COST(Real diameter, int optionCodeB) {
    return (optionCodeB & 0xFFFF) == 0 ? 0 : 0.6_s * square(diameter) + 0.9_s * diameter + 3.5_s;
}

/// The other types have option C built in, or cannot have it.
bool takesOptionC(int rotorType) { return rotorType == 0 || types5To7And11To15.contains(rotorType); }

Real CALC_OPTION_C_COST(int optionCodeC, int type) { return optionCodeC != 0 && takesOptionC(type) ? 13.6_s : 0; }
Real CALC_OPTION_C_MASS(int optionCodeC, int type) { return optionCodeC == 1 && takesOptionC(type) ? 0.12_s : 0; }

// The price option chooses between two kinds of a part that runs around and across both faces of the rotor.
Real CALC_PRICE_OPTION_COST(int priceOptionFlag, Real diameter) {
    if (priceOptionFlag == 0) return (2 * pi * diameter + 2 * diameter) * 1.93_s;
    if (priceOptionFlag == 1) return 2 * 5 * pi * diameter + 2 * 6.25_s * diameter + 0.43_s * 2;
    return 0;
}

Real CALC_PRICE_OPTION_MASS(int priceOptionFlag, Real diameter) {
    if (priceOptionFlag == 0) return (2 * pi * diameter + 2 * diameter) * 0.059_s;
    if (priceOptionFlag == 1) return 2 * 0.075_s * pi * diameter + 2 * 0.075_s * diameter + 0.05_s * 2 + 0.2_s * 2;
    return 0;
}

// ---- The options of the flags. "RE" has no price here, and "RB" and "RC" are one bar.

constexpr Linear costOfDb{4.4864_s, 18.231_s};   // over the casing's face in m²
constexpr Linear costOfBar{16.458_s, 5.0074_s};  // over its mass
constexpr Item optionRa{8, 0.9_s};
constexpr Real costOfRd = 0.81_s * 2 + 1.1_s;

Real CALC_FRAME_BAR_MASS(Real length) { return steelDensity * 0.318_s * length * 0.001_s; }

/// "CI" stands for two more drive bands, and for "RA" a second time if that is ordered.
Real CALC_OPTION_COSTS(const WHEEL_OPTION_FLAGS& ordered, const CasingSize& size, Real bandCost) {
    const Real costOfRa = ordered.ra ? optionRa.cost : Real(0);
    Real cost = costOfRa;
    if (ordered.db) cost += costOfDb.at(size.width * size.height);
    if (ordered.rb || ordered.rc) cost += costOfBar.at(CALC_FRAME_BAR_MASS(size.height));
    if (ordered.rd) cost += costOfRd;
    if (ordered.ci) cost += 2 * bandCost + costOfRa;
    return cost;
}

Real CALC_OPTION_MASSES(const WHEEL_OPTION_FLAGS& ordered, const CasingSize& size, Real casingMass) {
    const Real massOfRa = ordered.ra ? optionRa.mass : Real(0);
    Real mass = massOfRa;
    if (ordered.db) mass += 0.03_s * casingMass;
    if (ordered.rb || ordered.rc) mass += CALC_FRAME_BAR_MASS(size.height);
    if (ordered.ci) mass += massOfRa;
    return mass;
}

}  // namespace

bool canLayDriveBand(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    if (!hasDrive(wheel)) return true;
    const bool hasSize = size.width != 0 && size.height != 0;
    return hasSize && !(ROUND(wheel.diameterMm, 0) < smallestDrivenRotor) && !(driveBandLength(wheel, size) <= 0);
}

Item costEquipment(const WHEEL_PRICE_INPUTS& inputs, const WHEEL_PRICE_RECORD& wheel, const CasingSize& size,
                   Real casingMass) {
    const Real diameter = wheel.rotorDiameter;
    const Real bandLength = driveBandLength(wheel, size);
    const int drive = builtDrive(wheel, types8To10And21);
    const Real partCost = CALC_OPTION_B_COST(diameter, storeInt32(inputs.optionCodeB)) + CALC_ROTOR_TYPE_COST(wheel) +
                          CALC_DRIVE_BAND_COST(drive, bandLength) +
                          CALC_PRICE_OPTION_COST(wheel.priceOptionFlag, diameter) +
                          CALC_OPTION_C_COST(wheel.optionCodeC, wheel.rotorTypeCode);
    const Real partMass = CALC_DRIVE_BAND_MASS(drive, bandLength) + CALC_ROTOR_TYPE_MASS(wheel) +
                          CALC_PRICE_OPTION_MASS(wheel.priceOptionFlag, diameter) +
                          CALC_OPTION_C_MASS(wheel.optionCodeC, wheel.rotorTypeCode);

    // Of a number that is too long, this model reads the first digits.
    const WHEEL_OPTION_FLAGS ordered =
        readOptionFlags(LEFT(trimmedStr(ROUND(inputs.optionFlags, 0)), optionFlagDigits));
    return {CALC_OPTION_COSTS(ordered, size, CALC_DRIVE_BAND_COST(wheel.driveCode, bandLength)) + partCost,
            CALC_OPTION_MASSES(ordered, size, casingMass) + partMass};
}

}  // namespace quendo::wheelprice
