// Friction factors and loss coefficients of a plate channel.
#include "plate/correlations/pressure_loss.hpp"

#include <cmath>

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

/// Calibration factors, by what follows the series letter.
struct ModelFactor {
    std::string_view sizeAndSpacing;
    Real factor;
};
// No entry is the beginning of another, so their order does not matter.
constexpr ModelFactor modelFactors[] = {
    {"0600/9.0", 1.18_s},   //
    {"0600/10.5", 1.18_s},  //
    {"0750/7.5", 1.05_s},   //
    {"0800/7.5", 1.05_s},   //
    {"1000/6.0", 1.15_s},
};

// Skips the series letter, so K0750/7.5 and M0750/7.5 share the factor 1.05. A model outside the
// table gets 1.
Real modelFactorOf(std::string_view key) {
    const ModelFactor* model = findRowWhere(
        modelFactors, [key](const ModelFactor& row) { return MID(key, 2).starts_with(row.sizeAndSpacing); });
    return model ? model->factor : Real(1);
}

/// Ravigururajan and Bergles' ratio of the friction of a ribbed wall to that of a smooth one.
Real profileFactor(const TECH_ROW& row, const FrictionChannel& channel, Real reynolds) {
    const Real pitchRatio = embossPitchOf(row) / channel.hydraulicDiameter;  // mm per m
    // Amounts to 0.18 less 0.06 times the pitch over the diameter: 0.12 at a ratio of 1, and
    // negative beyond 3.
    const Real flowExponent = 0.67_s - 0.06_s * 0.001_s * pitchRatio - 0.49_s;
    const Real pitchExponent = -1.66_s * 1e-6 * reynolds - 0.33_s;
    // Reaches 0 at a pitch of about 8.7 diameters; from there on the depth term is 1 and the depth
    // has no influence.
    const Real depthExponent = GET_LARGER(1.37_s - 0.157_s * 0.001_s * pitchRatio, 0);
    const Real flowTerm = 29.1_s * POWER(reynolds, flowExponent);
    const Real pitchTerm = POWER(0.001_s * pitchRatio, pitchExponent);
    const Real depthTerm = EXP(depthExponent * LN(row.embossDepth / channel.hydraulicDiameter));
    const Extended roughness = flowTerm * pitchTerm * depthTerm * std::sin(Extended(channel.embossAngle));
    // Tends to 1, the smooth wall, as the roughness term vanishes; a term of 1 gives about 2.09.
    return POWER(1 + POWER(roughness, 15.0_d / 16), 16.0_d / 15);
}

/// The Fanning factor: laminar between parallel plates, or turbulent after Drew, Koo and McAdams.
Real frictionFactor(const TECH_ROW& row, const FrictionChannel& channel, Real reynolds) {
    // The two branches do not meet: at 2100 the factor steps up from about 0.0114 to 0.0122.
    const Real smooth =
        reynolds < turbulentFrictionReynolds ? 24 / reynolds : 0.0014_s + 0.125_s / POWER(reynolds, 0.32_s);
    switch (row.surfaceType) {
        case 'D': return smooth * profileFactor(row, channel, reynolds);
        // Half of the wall counts as smooth, so a ratio of 3 doubles the friction.
        case 'E': return smooth * (profileFactor(row, channel, reynolds) + 1) / 2;
        default: return smooth;
    }
}

}  // namespace

Real entranceAndExitCoefficient(Real ownSpacing, Real otherSpacing, Real plateThickness, Real reynolds) {
    // Both plate thicknesses block the flow. Equal spacings with very thin plates give 0.5, and so
    // a laminar coefficient of 1 + 0.25 = 1.25.
    const Real freeAreaRatio = ownSpacing / (ownSpacing + otherSpacing + 2 * plateThickness);
    const Real contraction = reynolds <= turbulentFrictionReynolds
                                 ? 1
                                 : 0.496786 - 0.266609 * freeAreaRatio - 0.222676 * square(freeAreaRatio);
    return contraction + square(1 - freeAreaRatio);
}

// Reads the four digits after the series letter, and for K and M alone: K1200 gives 2, U1200 gives
// 1.
int sizeClassOf(std::string_view modelKey) {
    if (!isOneOf(LEFT(modelKey, 1), "K", "M")) return 1;
    const std::string_view size = MID(modelKey, 2, 4);
    if (isOneOf(size, "1200", "1500", "1700", "2000")) return 2;
    return isOneOf(size, "2250", "2400", "2550", "3000") ? 3 : 1;
}

Real CALC_CHANNEL_PRESSURE_LOSS(const TECH_ROW& row, const FrictionChannel& channel, const ChannelAir& air) {
    const Real reynolds = CALC_REYNOLDS_NUMBER(air, channel.hydraulicDiameter);
    // The 4 turns the Fanning factor into one that multiplies length over diameter.
    const Extended friction =
        4 * frictionFactor(row, channel, reynolds) * channel.flowLength / channel.hydraulicDiameter;
    // The ends count once per plate in the row, whereas the friction above already covers the
    // whole flow length.
    const Extended ends =
        sizeClassOf(row.modelKey) *
        entranceAndExitCoefficient(channel.ownSpacing, channel.otherSpacing, channel.plateThickness, reynolds);
    // At 1.2 kg/m³ and 2 m/s, a friction of 3 and ends of 1.25 lose 2.4 × 4.25 = 10.2 Pa.
    const Real loss = air.density * square(air.velocity) * (friction + ends) / 2;
    return loss * modelFactorOf(row.modelKey);
}

}  // namespace quendo
