// The calibration that turns the Nusselt number of a plain channel into that of an embossed one.
#include "plate/double/nusselt_number.hpp"

#include "frame/maths.hpp"

namespace quendo::double_series {
namespace {

constexpr Real narrowSpacing = 2.5;  // mm: below it the waves of the plate bring no gain
constexpr Real wideSpacing = 3.2;    // mm: from it on the embossing acts as ribs in turbulent flow

Real CALC_HYPERBOLIC_TANGENT(Real x) {
    const Extended growth = EXP(2 * x);
    return (growth - 1) / (growth + 1);
}

/// A calibration fit over the spacing in mm.
Real GET_TRANSITION_REYNOLDS(Real spacing) {
    constexpr Real fit[] = {21119.03924, -32029.668045, 19373.436462, -5544.627844, 762.098238, -40.396662};
    if (spacing < 2) return 1000;
    if (spacing >= 5) return turbulentFromReynolds;
    return polynomial(spacing, fit);
}

/// A calibration fit over the spacing in mm.
Real GET_REYNOLDS_FACTOR(Real spacing) {
    if (spacing <= 2.3) return 2.3;
    if (spacing >= 5) return 1;
    return -242.19947847714 * SQR(spacing) - 40.0630955592147 * spacing + 144.395911834003 * square(LN(spacing)) +
           368.89597606164 * CALC_HYPERBOLIC_TANGENT(spacing);
}

/// A calibration fit: how much of the gain remains in fast flow.
Real GET_TURBULENT_PERCENT(Real reynolds) {
    if (reynolds <= 4000) return 100;
    if (reynolds > 10000) return 95;
    return 105.619606226448 * POWER(reynolds - 3907.31843242402, -0.0122254611532064);
}

/// 1 + (d / c)^0.7 with a calibrated length c, in m.
Real waveFactorOf(const Model& model, bool isTurbulent) {
    const auto factorFor = [&model](Real length) -> Real { return 1 + POWER(model.hydraulicDiameter / length, 0.7); };
    if (!model.hasLargePlates) return factorFor(0.0484);
    if (model.plateSpacing < (isTurbulent ? 6.8 : 6)) return factorFor(0.0646);
    return factorFor(model.spacingCode == 68 ? 0.0548 : 0.045);
}

/// Ravigururajan and Bergles, for ribs across the flow.
Real ribFactor(Real reynolds, Real prandtl, const NusseltTerms& terms) {
    const Real roughness = terms.ribShape * EXP(0.036 * LN(reynolds) - 0.024 * LN(prandtl));
    return POWER(1 + wholePower(roughness, 7), 1.0_d / 7);
}

Real laminarEnhancement(Real reynolds, const NusseltTerms& terms) {
    const Model& model = terms.model;
    if (model.plateSpacing < narrowSpacing) return 1;
    if (model.plateSize == 700 && model.spacingCode == 25 && reynolds >= 1500 && reynolds <= 1700) return 1;
    return (1 + terms.laminarWaveFactor) / 2;
}

Real turbulentEnhancement(Real reynolds, Real prandtl, const NusseltTerms& terms) {
    const Extended enhancement = (ribFactor(reynolds, prandtl, terms) + terms.turbulentWaveFactor) / 2;
    if (terms.model.hasLargePlates && terms.model.plateSpacing >= 7) return enhancement;
    return enhancement * GET_TURBULENT_PERCENT(reynolds) / 100;
}

}  // namespace

NusseltTerms nusseltTermsOf(const Model& model) {
    const Real diameter = model.hydraulicDiameter;
    return {.model = model,
            .plainChannel = plainChannelOf(diameter, model.width),
            .transitionReynolds = GET_TRANSITION_REYNOLDS(model.plateSpacing),
            .reynoldsFactor = GET_REYNOLDS_FACTOR(model.plateSpacing),
            .ribShape = 2.64 * POWER(embossDepth / diameter, 0.212) * POWER(0.001 * embossPitch / diameter, -0.21),
            .laminarWaveFactor = waveFactorOf(model, false),
            .turbulentWaveFactor = waveFactorOf(model, true)};
}

Real CALC_DOUBLE_NUSSELT_NUMBER(Real reynolds, Real prandtl, const NusseltTerms& terms) {
    if (terms.model.plateSpacing >= wideSpacing && reynolds >= turbulentFromReynolds) {
        return turbulentEnhancement(reynolds, prandtl, terms) *
               plainNusseltOf<double>(terms.plainChannel, reynolds, prandtl);
    }
    const Real stirredReynolds = reynolds > terms.transitionReynolds ? Real(reynolds * terms.reynoldsFactor) : reynolds;
    return laminarEnhancement(reynolds, terms) * plainNusseltOf<double>(terms.plainChannel, stirredReynolds, prandtl);
}

}  // namespace quendo::double_series
