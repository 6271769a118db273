// Nusselt numbers of a plate channel, and the enhancement by embossing and ribs.
#include "plate/correlations/heat_transfer.hpp"

#include "frame/maths.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Finds the heat transfer coefficient of a plate channel in two stages. What depends on the model
// row and the channel alone is settled once in a TransferSurface, where the prefix of the model
// key picks the damping limit and the emboss bonus. Each coefficient then takes the air's Reynolds
// and Prandtl numbers, a smooth-wall Nusselt number and the enhancement by the profile. Ribs are a
// separate step on a finished coefficient.
Real dampingLimitOf(std::string_view key) {
    if (key.starts_with("K0300/3.0") || key.starts_with('J')) return 1800;
    return isOneOf(LEFT(key, 1), "K", "M", "I", "U", "Y") ? 1910 : 0;
}

// Five characters cover the series and size, so the listed sizes lose the bonus at every spacing;
// K0600 loses it just at 3.0.
bool hasEmbossBonus(std::string_view key) {
    return !isOneOf(LEFT(key, 5), "K0200", "K0300", "K0415", "K0425", "K0490", "U0200", "U0300", "U0415") &&
           !key.starts_with("K0600/3.0");
}

/// Ravigururajan and Bergles' enhancement by a ribbed wall. Its damping at low flows is a calibration fit.
Real profileEnhancement(const TransferSurface& surface, Real reynolds, Real prandtl) {
    if (surface.surfaceType == 'S') return 1;

    Real enhancement = 1;
    // A fading surface below 1300 keeps an enhancement of 1, which the damping below leaves
    // unchanged.
    if (!(surface.fadesOut && reynolds < 1300)) {
        const Real profile = surface.profileFactor * EXP(0.036_s * LN(reynolds) - 0.024_s * LN(prandtl));
        enhancement = POWER(1 + wholePower(profile, 7), 1.0_d / 7);
    }
    if (reynolds < surface.dampedBelow) {
        // The factor equals reynolds / 3000, so at 1500 half of the gain over a smooth wall is
        // left.
        enhancement = 1 + (enhancement - 1) * (1 - (3000 - reynolds) / 3000);
        // This ramp runs from 0 at 1300 to 1 at 1800, the damping limit of the fading surfaces.
        if (surface.fadesOut) enhancement = 1 + (reynolds - 1300) * (enhancement - 1) / 500;
    }
    // Averages the profiled and the smooth wall: an enhancement of 1.6 with a bonus of 0.2 gives
    // 1.4.
    if (surface.surfaceType == 'E') return (enhancement + 1 + surface.embossBonus) / 2;
    return enhancement;
}

}  // namespace

TransferSurface transferSurfaceOf(const TECH_ROW& row, Real hydraulicDiameter, Real flowLength) {
    return {.hydraulicDiameter = hydraulicDiameter,
            .flowLength = flowLength,
            .plainChannel = plainChannelOf(hydraulicDiameter, flowLength),
            .surfaceType = row.surfaceType,
            .profileFactor = 2.64_s * POWER(row.embossDepth / hydraulicDiameter, 0.212_s) *
                             POWER(0.001_s * embossPitchOf(row) / hydraulicDiameter, -0.21_s),
            .embossBonus = hasEmbossBonus(row.modelKey) ? POWER(hydraulicDiameter / 0.055_s, 0.7_s) : 0,
            .dampedBelow = dampingLimitOf(row.modelKey),
            .fadesOut = row.modelKey.starts_with('J')};
}

Real CALC_HEAT_TRANSFER_COEFFICIENT(const TransferSurface& surface, const ChannelAir& air) {
    const Real reynolds = CALC_REYNOLDS_NUMBER(air, surface.hydraulicDiameter);
    const Real prandtl = CALC_PRANDTL_NUMBER(air.properties);
    const Real nusselt = plainNusseltOf<float>(surface.plainChannel, reynolds, prandtl);
    return nusselt * air.properties.conductivity * profileEnhancement(surface, reynolds, prandtl) /
           surface.hydraulicDiameter;
}

Real APPLY_FIN_EFFICIENCY(Real coefficient, const Fins& fins) {
    // Without ribs the efficiency below would be 0 / 0.
    if (fins.height == 0) return coefficient;
    const Real effectiveConductivity = GET_LARGER(fins.conductivity / 10, 1);
    const Real finParameter = SQR(2 * coefficient / (fins.thickness * effectiveConductivity));
    const Extended growth = EXP(2 * finParameter * fins.height);
    const Real efficiency = (growth - 1) / (finParameter * fins.height * (1 + growth));  // tanh(mL) / mL
    // Both faces of a fin count: at an efficiency of 0.9, a height of 3 mm and a pitch of 6 mm the
    // coefficient grows 1.9 times.
    return coefficient * (1 + efficiency * 2 * fins.height / fins.pitch);
}

}  // namespace quendo
