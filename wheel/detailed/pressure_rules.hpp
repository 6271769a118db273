// The calibration of the pressure losses, by material, inner channel height and the mean face velocity.
// Every rule that applies counts, in the order of its table.
#pragma once

#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {

/// The constructions for which a rule holds.
enum class Built { anyhow, spoked, exactlySpoked, small, notSmall };

/// The face velocity at which a factor is taken. Its band is always one of the mean.
enum class TakenAt { mean, ownSide };

// A rule applies only if material, height, construction and mean velocity all fit. The last two
// members have defaults, so a short row holds for any construction and is taken at the mean
// velocity.
struct LossFactor {
    Choice materials;
    // Compared with a height in whole µm, so a rule holds for the listed heights only and not for
    // those in between.
    Choice innerHeights;  // µm
    Band velocity;        // m/s
    // The constant comes first, then the slope per m/s. A row with one number leaves the slope at
    // 0 and so gives the same factor at every velocity in its band.
    Real fit[2];          // the factor: a line over the velocity
    TakenAt takenAt = TakenAt::mean;
    Built built = Built::anyhow;
};

constexpr Choice sieve = {MATERIAL_HYBRID_SIEVE};
constexpr Choice materialH = {MATERIAL_SORPTION_H};
constexpr Choice materialMs = {MATERIAL_SORPTION_MS};

/// Before all others, the plain 2.0 mm well takes a factor that follows an S-curve.
inline Extended sCurveFactor(WHEEL_MATERIAL_CODE material, int innerHeight, Extended velocity) {
    // Outside this band the curve has no part. At high velocities the row with 1.11 in
    // `firstLossFactors` takes over, close to the 1.113 that the curve has reached by 10 m/s.
    const bool applies = plainMaterials.contains(material) && isOneOf(innerHeight, 1900, 1860) &&
                         above(1.52_s).below(10).contains(velocity);
    if (!applies) return 1;
    // This power decides where the curve climbs: it equals 4021.1718 at about 2.85 m/s, where the
    // factor is halfway between its two ends, about 1.056.
    const Extended power = POWER(velocity, 7.9258725);
    // A mean of 0.9985213 and 1.1130615, weighted by the constant and by the power. At 1.52 m/s
    // the power is only about 28 and the factor 0.9993, so the curve starts almost without a step
    // from the 1 below it.
    return (4021.1718_d * 0.9985213 + power * 1.1130615) / (power + 4021.1718);
}

// The factors of overlapping rows multiply: a plain 1300 µm wheel at 3.5 m/s gets 1.02 · 1.023 ·
// 1.02 = 1.064. Where no row fits, as for 1700 µm at 2 m/s, the loss stays as it is. Many
// neighbouring rows are fitted to meet: those of material H give 1 at 1.87 m/s, 1.04 at 2.1 from
// either side, and 1.07 at 3.1. Whoever moves a bound there must refit the line, or the loss will
// jump.
constexpr LossFactor firstLossFactors[] = {
    {plainMaterials, {1700, 1660}, from(1.3_s).upTo(1.7_s), {1.05_s}},
    {plainMaterials, {1700, 1660}, from(2.3_s).below(4), {1.06_s}},
    {plainMaterials, {1700, 1660}, from(4).upTo(4.7_s), {1.085_s}},

    {plainMaterials, {1300, 1260}, above(2.07_s).below(3.1_s), {0.95980583, 0.019417476}, TakenAt::ownSide},
    {plainMaterials, {1300, 1260}, from(3.1_s), {1.02_s}},
    {plainMaterials, {1300, 1260}, above(2.6_s).below(3.1_s), {0.8804_s, 0.046_s}, TakenAt::ownSide},
    {plainMaterials, {1300, 1260}, from(3.1_s), {1.023_s}},
    {anyMaterial, {1300, 1260}, anyValue, {1.02_s}},

    {plainMaterials, {2100, 2060}, above(1.52_s).below(4), {0.969355, 0.020161}, TakenAt::ownSide},
    {plainMaterials, {2100, 2060}, from(4), {1.05_s}},
    {plainMaterials, {2100, 2060}, above(1.8_s).upTo(2), {0.99_s, 0.01_s}, TakenAt::ownSide},
    {plainMaterials, {2100, 2060}, above(2).below(3), {0.95_s, 0.03_s}, TakenAt::ownSide},
    {plainMaterials, {2100, 2060}, from(3), {1.04_s}},

    {plainMaterials, {1900, 1860}, from(10), {1.11_s}},
    {plainMaterials, {1900, 1860}, above(1.52_s), {1.01_s}},

    {plainMaterials, {2400, 2360}, above(1.12_s).below(3.04_s), {0.97705272, 0.020814512}},
    {plainMaterials, {2400, 2360}, from(3.04_s), {1.04_s}},

    {sieve, {1650}, from(2.53_s).below(4.04_s), {0.89180921, 0.042763158}},
    {sieve, {1650}, from(4.04_s), {1.077_s}},
    {sieve, {1660}, from(2.53_s).below(4.04_s), {0.89180921, 0.042763158}, TakenAt::mean, Built::exactlySpoked},
    {sieve, {1660}, from(4.04_s), {1.077_s}, TakenAt::mean, Built::exactlySpoked},

    {sieve, {1450}, above(1.5).below(2.24_s), {0.95945946, 0.027027027}},
    {sieve, {1450}, from(2.24_s).below(3.1_s), {0.92727273, 0.036363636}},
    {sieve, {1450}, from(3.1_s), {1.04_s}},
    {sieve, {1450}, from(2.24_s), {1.02_s}},
    {sieve, {1460}, above(1.5).below(2.24_s), {0.95945946, 0.027027027}, TakenAt::mean, Built::spoked},
    {sieve, {1460}, from(2.24_s).below(3.1_s), {0.92727273, 0.036363636}, TakenAt::mean, Built::spoked},
    {sieve, {1460}, from(3.1_s), {1.04_s}, TakenAt::mean, Built::spoked},
    {sieve, {1460}, from(2.24_s), {1.02_s}, TakenAt::mean, Built::spoked},

    {materialH, anyHeight, from(1.87_s).below(2.1_s), {0.67478261, 0.17391304}},
    {materialH, anyHeight, from(2.1_s).below(3.1_s), {0.977_s, 0.03_s}},
    {materialH, anyHeight, from(3.1_s), {1.07_s}},

    {materialMs, anyHeight, from(2.1_s).below(3.1_s), {0.916_s, 0.04_s}},
    {materialMs, anyHeight, from(3.1_s), {1.04_s}},
};

/// A trapezoid over the velocity: at its peak within 0.1 m/s of its centre, and 0 from 0.5 m/s away.
struct LossAddition {
    Choice materials;
    // A whole number that the rounded depth of the rotor must equal; nothing is interpolated
    // between depths.
    int depth;            // cm
    Choice innerHeights;  // µm
    // Has no default here, unlike in LossFactor, so that each row names it ahead of the centre and
    // the peak.
    Built built;
    // Compared with the mean of the two face velocities, also when the streams differ widely.
    Real centre;  // m/s
    // Added to the loss of each stream in full, not shared between them.
    Real peak;    // Pa
};

// The last two numbers of a row are centre and peak: the row for 15 cm and 1900 µm adds 8 Pa at 3
// m/s, 4 Pa at 2.7 or 3.3 m/s, and nothing at 2.5. Rows for one wheel with centres at 2 and 3 m/s
// therefore never add up, as each has fallen to 0 halfway. Depths other than 10, 15 and 20 cm get
// no addition.
constexpr LossAddition lossAdditions[] = {
    {plainMaterials, 10, {1700}, Built::anyhow, 1, 5},
    {plainMaterials, 10, {1900}, Built::anyhow, 1, 9},
    {plainMaterials, 15, {1500}, Built::anyhow, 3, 5},
    {plainMaterials, 15, {1900}, Built::anyhow, 3, 8},
    {plainMaterials, 20, {1500}, Built::notSmall, 2, 2},
    {plainMaterials, 20, {1500}, Built::notSmall, 3, 6},
    {plainMaterials, 20, {1700}, Built::notSmall, 1, 5},
    {plainMaterials, 20, {2400}, Built::notSmall, 3, 1},
    {plainMaterials, 20, {1460}, Built::anyhow, 2, 3},
    {plainMaterials, 20, {1460}, Built::anyhow, 3, 8},
    {plainMaterials, 20, {1660}, Built::anyhow, 3, 2},
    {plainMaterials, 20, {2360}, Built::anyhow, 3, 2},
    {sieve, 10, {1250}, Built::anyhow, 2, 8},
    {sieve, 10, {1450}, Built::anyhow, 2, 7},
    {sieve, 20, {1250}, Built::small, 2, 7},
    {sieve, 20, {1250}, Built::notSmall, 2, 5},
    {sieve, 20, {1450}, Built::notSmall, 2, 6},
    {sieve, 20, {1260}, Built::anyhow, 2, 1},
    {sieve, 20, {1460}, Built::anyhow, 2, 6},
    {sieve, 20, {1460}, Built::anyhow, 3, 5.5},
    {materialH, 20, {1600}, Built::notSmall, 3, 2},
    {materialMs, 20, {1600}, Built::notSmall, 3, 2.2_s},
    {materialMs, 20, {1800, 1860}, Built::notSmall, 1, 3},
    {materialMs, 20, {2000, 2060}, Built::notSmall, 1, 10},
    {materialMs, 20, {2300, 2360}, Built::notSmall, 1, 11},
    {materialMs, 20, {1660}, Built::anyhow, 1, 1},
};

/// After the additions.
constexpr LossFactor lastLossFactors[] = {
    {plainMaterials, {2400, 2360}, above(5).below(7.57_s), {0.027237354, 0.19455253}},
    {plainMaterials, {2400, 2360}, from(7.57_s), {1.5}},
};

}  // namespace quendo::wheel::detailed
