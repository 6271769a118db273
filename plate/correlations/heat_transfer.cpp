// Nusselt numbers of a plate channel, and the enhancement by embossing and ribs.
#include "plate/correlations/heat_transfer.hpp"

#include "frame/maths.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

constexpr Extended oneThird = 1.0_d / 3;
constexpr Extended twoThirds = 2.0_d / 3;

Real dampingLimitOf(std::string_view key) {
    if (key.starts_with("K0300/3.0") || key.starts_with('J')) return 1800;
    return isOneOf(LEFT(key, 1), "K", "M", "I", "U", "Y") ? 1910 : 0;
}

bool hasEmbossBonus(std::string_view key) {
    return !isOneOf(LEFT(key, 5), "K0200", "K0300", "K0415", "K0425", "K0490", "U0200", "U0300", "U0415") &&
           !key.starts_with("K0600/3.0");
}

/// Stephan's form for flow that develops thermally and hydraulically between parallel plates.
Real laminarNusselt(const TransferSurface& surface, Real reynolds, Real prandtl) {
    const Extended graetz = reynolds * prandtl * (surface.hydraulicDiameter / surface.flowLength);
    return POWER(432.08_s + graetz * (6.2407_s + SQR(2 * graetz / (1 + 22 * prandtl))), oneThird);
}

/// Gnielinski's equation with Filonenko's friction factor.
Real turbulentNusselt(const TransferSurface& surface, Real reynolds, Real prandtl) {
    const Real friction = 1 / square(0.7904_s * LN(reynolds) - 1.64_s);
    return friction / 8 * (reynolds - 1000) * prandtl /
           (1 + 12.7_s * SQR(friction / 8) * (POWER(prandtl, twoThirds) - 1)) * surface.entranceFactor;
}

/// Ravigururajan and Bergles' enhancement by a ribbed wall. Its damping at low flows is a calibration fit.
Real profileEnhancement(const TransferSurface& surface, Real reynolds, Real prandtl) {
    if (surface.surfaceType == 'S') return 1;

    Real enhancement = 1;
    if (!(surface.fadesOut && reynolds < 1300)) {
        const Real profile = surface.profileFactor * EXP(0.036_s * LN(reynolds) - 0.024_s * LN(prandtl));
        enhancement = POWER(1 + wholePower(profile, 7), 1.0_d / 7);
    }
    if (reynolds < surface.dampedBelow) {
        enhancement = 1 + (enhancement - 1) * (1 - (3000 - reynolds) / 3000);
        if (surface.fadesOut) enhancement = 1 + (reynolds - 1300) * (enhancement - 1) / 500;
    }
    if (surface.surfaceType == 'E') return (enhancement + 1 + surface.embossBonus) / 2;
    return enhancement;
}

}  // namespace

TransferSurface transferSurfaceOf(const TECH_ROW& row, Real hydraulicDiameter, Real flowLength) {
    return {.hydraulicDiameter = hydraulicDiameter,
            .flowLength = flowLength,
            .entranceFactor = 1 + POWER(hydraulicDiameter / flowLength, twoThirds),
            .surfaceType = row.surfaceType,
            .profileFactor = 2.64_s * POWER(row.embossDepth / hydraulicDiameter, 0.212_s) *
                             POWER(0.001_s * embossPitchOf(row) / hydraulicDiameter, -0.21_s),
            .embossBonus = hasEmbossBonus(row.modelKey) ? POWER(hydraulicDiameter / 0.055_s, 0.7_s) : 0,
            .dampedBelow = dampingLimitOf(row.modelKey),
            .fadesOut = row.modelKey.starts_with('J')};
}

Real CALC_HEAT_TRANSFER_COEFFICIENT(const TransferSurface& surface, const ChannelAir& air) {
    const Real reynolds = reynoldsNumberOf(air, surface.hydraulicDiameter);
    const Real prandtl = air.properties.heatCapacity * air.properties.viscosity / air.properties.conductivity;
    Real nusselt = laminarNusselt(surface, reynolds, prandtl);
    if (reynolds >= 2300) nusselt = GET_LARGER(nusselt, turbulentNusselt(surface, reynolds, prandtl));
    return nusselt * air.properties.conductivity * profileEnhancement(surface, reynolds, prandtl) /
           surface.hydraulicDiameter;
}

Real APPLY_FIN_EFFICIENCY(Real coefficient, const Fins& fins) {
    if (fins.height == 0) return coefficient;
    const Real effectiveConductivity = GET_LARGER(fins.conductivity / 10, 1);
    const Real finParameter = SQR(2 * coefficient / (fins.thickness * effectiveConductivity));
    const Extended growth = EXP(2 * finParameter * fins.height);
    const Real efficiency = (growth - 1) / (finParameter * fins.height * (1 + growth));  // tanh(mL) / mL
    return coefficient * (1 + efficiency * 2 * fins.height / fins.pitch);
}

}  // namespace quendo
