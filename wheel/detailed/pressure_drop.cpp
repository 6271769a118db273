// The pressure losses of the detailed model: laminar channel flow, then its calibration.
#include "wheel/detailed/pressure_drop.hpp"

#include <span>

#include "wheel/detailed/pressure_rules.hpp"

namespace quendo::wheel::detailed {
namespace {

/// One stream on its way through the channels.
struct ChannelFlow {
    // The mean is that of the stream's own inlet and outlet temperatures.
    Real density;    // kg/m³, at the mean temperature
    Real viscosity;  // Pa s, likewise
    Real channelVelocity, faceVelocity;
    // In Pa. It starts as the laminar loss and is then changed in place by each calibration step.
    Real loss;
};

// With the Reynolds number put in, the density cancels out and the loss is 2 · depth ·
// frictionFactorReynolds · viscosity · velocity / diameter². It therefore grows in proportion to
// the velocity, not to its square. The mass flow must be above 0, as the Reynolds number is a
// divisor.
ChannelFlow laminarFlowOf(const WHEEL_INPUTS& inputs, const Rotor& rotor, Real massFlow, Real inletTemperature,
                          Real outletTemperature) {
    const Real meanTemperature = (outletTemperature + inletTemperature) / 2;
    const Real density = dryAirDensity(inputs.airPressure, kelvinOf(meanTemperature));
    // Serves the face velocity alone. That velocity therefore does not depend on the outlet
    // temperature, and neither does the choice of calibration rules.
    const Real inletDensity = dryAirDensity(inputs.airPressure, kelvinOf(inletTemperature));
    const Real viscosity = CALC_AIR_VISCOSITY(meanTemperature);
    const Real diameter = rotor.channel.hydraulicDiameter;
    const Real velocity = massFlow / (density * rotor.geometry.freeFlowArea);
    const Real reynolds = velocity * density * diameter / viscosity;
    return {.density = density,
            .viscosity = viscosity,
            .channelVelocity = velocity,
            .faceVelocity = massFlow / (inletDensity * rotor.geometry.faceArea),
            .loss = (2 * inputs.rotorDepth / diameter) * (rotor.channel.frictionFactorReynolds / reynolds) * density *
                    square(velocity)};
}

/// What the rules are chosen by.
struct RuleKey {
    // Comes from the caller's argument and not from the rotor, so a wheel can be calibrated as
    // another material.
    WHEEL_MATERIAL_CODE material;
    int innerHeight;  // µm
    Real depth;       // cm
    Real construction;
    Extended velocity;  // m/s, the mean of the two face velocities
};

// `small` and `notSmall` are exact opposites, so a pair of rules that differ only in these can
// never both apply. `exactlySpoked` compares the code as it was given, `spoked` as storeInt16
// returns it.
bool isBuilt(Built built, Real construction) {
    switch (built) {
        case Built::spoked: return storeInt16(construction) == CONSTRUCTION_SPOKED;
        case Built::exactlySpoked: return construction == CONSTRUCTION_SPOKED;
        case Built::small: return agreeTo(6, construction, CONSTRUCTION_SMALL);
        case Built::notSmall: return !agreeTo(6, construction, CONSTRUCTION_SMALL);
        case Built::anyhow: break;
    }
    return true;
}

// Tests what both kinds of rule have in common. The velocity band of a factor and the depth of an
// addition are left to the callers.
template <class Rule>
bool describes(const Rule& rule, const RuleKey& key) {
    return rule.innerHeights.contains(key.innerHeight) && rule.materials.contains(key.material) &&
           isBuilt(rule.built, key.construction);
}

// Does not stop at the first match: the factors of all matching rules multiply.
void applyFactors(std::span<const LossFactor> rules, const RuleKey& key, Sides<ChannelFlow>& flows) {
    for (const LossFactor& rule : rules) {
        if (!describes(rule, key) || !rule.velocity.contains(key.velocity)) continue;
        for (ChannelFlow* flow : {&flows.exhaust, &flows.supply}) {
            // The band was tested with the mean velocity, so a stream's own velocity may lie
            // outside it. Face velocities of 2 and 3 m/s have a mean of 2.5; the fit {0.95, 0.03}
            // then gives the two streams 1.01 and 1.04.
            const bool isOwn = rule.takenAt == TakenAt::ownSide;
            flow->loss *= polynomial(isOwn ? Extended(flow->faceVelocity) : key.velocity, rule.fit);
        }
    }
}

// For a peak of 8 Pa at 3 m/s the slope is 20, so 2.7 m/s gives 20 · (0.5 - 0.3) = 4 Pa.
Extended trapezoid(const LossAddition& rule, Extended velocity) {
    // Without this plateau the ramps would go on rising to 0.5 / 0.4 = 1.25 times the peak at the
    // centre.
    if (velocity >= storeSingle(rule.centre - 0.1) && velocity <= storeSingle(rule.centre + 0.1)) return rule.peak;
    const Extended slope = storeSingle(rule.peak / 0.4);
    return slope * GET_LARGER(0, 0.5 - ABS(velocity - rule.centre));
}

void applyAdditions(const RuleKey& key, Sides<ChannelFlow>& flows) {
    for (const LossAddition& rule : lossAdditions) {
        // The depth must match exactly, which works because the key's depth is rounded to 2
        // decimals: 0.20004 m becomes 20 cm and matches, 0.201 m becomes 20.1 cm and does not.
        if (!describes(rule, key) || rule.depth != key.depth) continue;
        // Taken at the mean velocity, so both streams get the same number of Pa, however much
        // their losses differ.
        const Extended addition = trapezoid(rule, key.velocity);
        flows.exhaust.loss += addition;
        flows.supply.loss += addition;
    }
}

// At a given mass flow a laminar loss goes with viscosity over density, so the two ratios turn it
// into the loss of the same mass flow in standard air. The calibration is scaled along with it, as
// it is already in the loss.
StreamFlow streamFlowOf(const ChannelFlow& flow) {
    constexpr Real standardDensity = dryAirDensity(101325, kelvinOf(20));
    constexpr Real standardViscosity = CALC_AIR_VISCOSITY(20);
    return {.pressureLoss = flow.loss,
            .standardPressureLoss = flow.loss * (flow.density / standardDensity) * (standardViscosity / flow.viscosity),
            .channelVelocity = flow.channelVelocity,
            .faceVelocity = flow.faceVelocity};
}

}  // namespace

Sides<StreamFlow> CALC_WHEEL_PRESSURE_DROP(const WHEEL_INPUTS& inputs, const Rotor& rotor, WHEEL_MATERIAL_CODE material,
                                           const Outlets& outlets) {
    Sides<ChannelFlow> flows = {
        laminarFlowOf(inputs, rotor, inputs.exhaustMassFlow, inputs.exhaustInletTemperature,
                      outlets.exhaust.temperature),
        laminarFlowOf(inputs, rotor, inputs.supplyMassFlow, inputs.supplyInletTemperature, outlets.supply.temperature)};
    // The key is made once, before any step, and none of the steps changes a velocity, so the
    // choice of rules does not depend on their order.
    const RuleKey key = {.material = material,
                         .innerHeight = micrometresOf(rotor.channel.channelInnerHeight, 6),
                         .depth = ROUND(100 * inputs.rotorDepth, 2),
                         .construction = inputs.wheelConstructionCode,
                         .velocity = (flows.exhaust.faceVelocity + flows.supply.faceVelocity) / 2};

    const Extended curveFactor = sCurveFactor(key.material, key.innerHeight, key.velocity);
    flows.exhaust.loss *= curveFactor;
    flows.supply.loss *= curveFactor;
    applyFactors(firstLossFactors, key, flows);
    // Must follow the first factors, which would otherwise scale these Pa as well.
    applyAdditions(key, flows);
    // These rows run from a factor of 1 at 5 m/s to 0.027237354 + 0.19455253 · 7.57 = 1.5, and
    // stay there.
    applyFactors(lastLossFactors, key, flows);
    return {streamFlowOf(flows.exhaust), streamFlowOf(flows.supply)};
}

}  // namespace quendo::wheel::detailed
