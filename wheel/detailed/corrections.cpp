// The calibration of the settled outlets: which rules apply, and how the outlets follow the corrected efficiencies.
#include "wheel/detailed/corrections.hpp"

#include <algorithm>
#include <span>

#include "wheel/detailed/correction_rules.hpp"

namespace quendo::wheel::detailed {
namespace {

/// The outlets while they are being corrected.
struct Correction {
    const WHEEL_MODEL_STATE& state;
    bool isCold;
    Efficiencies efficiencies;  // of the supply stream in cold air, of the exhaust stream in warm air
    Outlets outlets;
};

/// A deduction takes an efficiency down to 0 at most: a wheel that exchanges nothing cannot exchange less.
void subtractPoints(Real& efficiency, Real points) { efficiency = GET_LARGER(efficiency - points / 100, 0); }

/// Whether a rule takes points off an efficiency at all; one that names none leaves it as it is.
bool deducts(const Real (&points)[3]) {
    return std::ranges::any_of(points, [](Real coefficient) { return coefficient != 0; });
}

void applyRules(Correction& correction, std::span<const CorrectionRule> rules, int wellHeight, Real velocity) {
    Efficiencies& efficiencies = correction.efficiencies;
    for (const CorrectionRule& rule : rules) {
        if (rule.wellHeights.contains(wellHeight) && rule.velocity.contains(velocity) &&
            rule.waterDifference.contains(Real(correction.state.waterDifference)) &&
            rule.waterEfficiency.contains(efficiencies.waterContent)) {
            if (deducts(rule.temperaturePoints)) {
                subtractPoints(efficiencies.temperature, polynomial(velocity, rule.temperaturePoints));
            }
            if (deducts(rule.waterPoints)) {
                subtractPoints(efficiencies.waterContent, polynomial(velocity, rule.waterPoints));
            }
        }
    }
}

void applyRules(Correction& correction, std::span<const CorrectionRule> rules) {
    applyRules(correction, rules, correction.state.rotor.wellHeight, correction.state.meanChannelVelocity);
}

// ---- Rebuilding the outlets

/// With constant heat capacities, so not quite the inverse of CALC_MOIST_AIR_ENTHALPY: rebuilding an outlet moves it a
/// little even when no rule has applied. The calibration includes that.
Real temperatureAt(Real enthalpy, Real waterContent) {
    return (enthalpy / 1000 - 2500 * waterContent) / (1.86 * waterContent + 1.005);
}

/// The mass flow of the stream whose outlet moves over that of the other, which takes up its change of water and heat.
using FlowRatio = Extended;

FlowRatio supplyOverExhaust(const WHEEL_MODEL_STATE& state) { return perKilogramOfExhaust(state, 1); }
FlowRatio exhaustOverSupply(const WHEEL_MODEL_STATE& state) { return perKilogramOfSupply(state, 1); }

/// Gives one stream a new outlet; the other takes up the heat that it gives off, and ends at `otherWaterContent`.
void exchange(Air& outlet, const Air& newOutlet, Air& other, Real otherWaterContent, FlowRatio flowRatio) {
    const Real enthalpy = CALC_MOIST_AIR_ENTHALPY(other) +
                          (CALC_MOIST_AIR_ENTHALPY(outlet) - CALC_MOIST_AIR_ENTHALPY(newOutlet)) * flowRatio;
    outlet = newOutlet;
    other = {temperatureAt(enthalpy, otherWaterContent), otherWaterContent};
}

/// The water content of the other stream once `outlet` has moved to `newOutlet`: it trades that much less water. A
/// correction is taken to lessen the transfer, whichever way it went.
Real returnedWaterContent(const Air& other, const Air& inlet, const Air& outlet, const Air& newOutlet,
                          FlowRatio flowRatio) {
    const Extended change = ABS(newOutlet.waterContent - outlet.waterContent) * flowRatio;
    return other.waterContent + (outlet.waterContent >= inlet.waterContent ? change : -change);
}

enum class SupplyLimit { checked, unchecked };

void followSupplyTemperature(Correction& correction, SupplyLimit supplyLimit) {
    const WHEEL_MODEL_STATE& state = correction.state;
    Outlets& outlets = correction.outlets;
    Air supply = {supplyOutletAt(state, correction.efficiencies).temperature, outlets.supply.waterContent};
    if (supplyLimit == SupplyLimit::checked) {
        const Real limit = limitWaterContentOf(state, {supply.temperature, state.inlets.supply.waterContent});
        outlets.condensate += perKilogramOfExhaust(state, drainExcess(supply, limit));
    }
    exchange(outlets.supply, supply, outlets.exhaust, outlets.exhaust.waterContent, supplyOverExhaust(state));
}

void followSupply(Correction& correction) {
    constexpr Real waterSpecificHeat = 4190;  // J/(kg K)
    const WHEEL_MODEL_STATE& state = correction.state;
    const auto [exhaustFlow, supplyFlow] = state.massFlows;
    Outlets& outlets = correction.outlets;

    const Air supply = supplyOutletAt(state, correction.efficiencies);
    const Real waterContent =
        returnedWaterContent(outlets.exhaust, state.inlets.supply, outlets.supply, supply, supplyOverExhaust(state));
    const Real dewPoint =
        CALC_DEW_POINT(CALC_VAPOUR_PRESSURE(state.inlets.exhaust.waterContent, state.inputs.airPressure));
    const Real enthalpy =
        (CALC_MOIST_AIR_ENTHALPY(state.inlets.supply) * supplyFlow +
         CALC_MOIST_AIR_ENTHALPY(state.inlets.exhaust) * exhaustFlow - CALC_MOIST_AIR_ENTHALPY(supply) * supplyFlow -
         dewPoint * waterSpecificHeat * outlets.condensate * exhaustFlow) /
        exhaustFlow;
    outlets.supply = supply;
    outlets.exhaust = {temperatureAt(enthalpy, waterContent), waterContent};
}

void followExhaust(Correction& correction) {
    Outlets& outlets = correction.outlets;
    const WHEEL_MODEL_STATE& state = correction.state;
    const Air exhaust = exhaustOutletAt(state, correction.efficiencies);
    const FlowRatio flowRatio = exhaustOverSupply(state);
    exchange(outlets.exhaust, exhaust, outlets.supply,
             returnedWaterContent(outlets.supply, state.inlets.exhaust, outlets.exhaust, exhaust, flowRatio),
             flowRatio);
}

void followEfficiencies(Correction& correction) { (correction.isCold ? followSupply : followExhaust)(correction); }

// ---- The material groups, with balanced flows

void correctPlain(Correction& correction, bool hasCondensed) {
    const WHEEL_MODEL_STATE& state = correction.state;
    const int wellHeight = state.rotor.wellHeight;
    if (hasCondensed || isOneOf(wellHeight, 1600, 1800, 2000)) {
        if (state.inputs.rotorMaterialCode == state.rotor.material.code) applyRules(correction, plainFoilRules);
        applyRules(correction, plainNarrowWellRules);
        if (!hasCondensed) applyRules(correction, plainDryRules);
        followSupplyTemperature(correction, SupplyLimit::checked);
    }
    if (hasCondensed || (wellHeight == 1400 && balancedFlowRatios.contains(Real(ROUND(state.flowRatio, 6))))) {
        applyRules(correction, plainWetRules);
        if (wellHeight == 2500) {
            subtractPoints(correction.efficiencies.temperature, plainWet2500Points(state.meanChannelVelocity));
        }
        followSupplyTemperature(correction, SupplyLimit::checked);
    }
    applyRules(correction, plainSlowSupplyRules, wellHeight, state.supplyChannelVelocity);
    followSupplyTemperature(correction, SupplyLimit::unchecked);
}

void correctHybrid(Correction& correction) {
    if (correction.isCold) {
        applyRules(correction, hybridColdRules);
    } else {
        applyRules(correction, hybridWarmRules);
    }
    followEfficiencies(correction);
}

void correctSorption(Correction& correction) {
    const WHEEL_MODEL_STATE& state = correction.state;
    const bool isMs = state.rotor.material.code == MATERIAL_SORPTION_MS;
    const auto apply = [&](std::span<const CorrectionRule> rules) {
        applyRules(correction, rules, state.rotor.fineWellHeight, state.meanChannelVelocity);
    };
    if (!correction.isCold) {
        apply(isMs ? warmRulesOfMs : warmRulesOfHAndS);
        followExhaust(correction);
        return;
    }
    if (!isMs) apply(coldRulesOfHAndS);
    apply(sorptionColdRules);
    if (isMs) apply(coldRulesOfMs);
    followSupply(correction);

    // What the supply air now holds above its limit drains as well. Air that was at its limit and has not been
    // corrected may come back a last digit above it: that is no new excess.
    constexpr Real roundingNoise = 1e-14;  // kg/kg
    Outlets& outlets = correction.outlets;
    const Real excess = drainExcess(outlets.supply, limitWaterContentOf(state, outlets.supply));
    if (excess > roundingNoise) outlets.condensate += perKilogramOfExhaust(state, excess);
}

// ---- The hybrid with molecular sieve, with any flows: it carries less water than the hybrid that it is rated as

constexpr Band sieveFitVelocities = from(0).upTo(3.57);  // m/s over the face

Real coldSieveEfficiency(Real efficiency, Real faceVelocity) {
    static constexpr Real fit[] = {-0.0015160573, 2.9405366, -4.2397374, 2.5788308, -0.64625403, 0.056957172};
    subtractPoints(efficiency, sieveFitVelocities.contains(faceVelocity) ? polynomial(faceVelocity, fit) : 1.86);
    return efficiency;
}

Real warmSieveEfficiency(Real efficiency, Real faceVelocity, Real waterDifference) {
    static constexpr Real humidAirFit[] = {-2.6875044, 608.45911, -5265.0053};
    const bool isFitted = sieveFitVelocities.contains(faceVelocity);
    subtractPoints(efficiency, isFitted ? 4.2492868 / (212.35807 * EXP(-2.5492547 * faceVelocity) + 1) : 4.29);

    // A large difference of the water contents costs more, down to 0 at most; that further deduction fades out
    // between 2 and 3 m/s.
    if (waterDifference <= 0.0046 || faceVelocity >= 3) return efficiency;
    Real lowered = efficiency;
    subtractPoints(lowered, waterDifference > 0.0123 ? 4 : polynomial(waterDifference, humidAirFit));
    return faceVelocity >= 2 ? Real(lowered + (efficiency - lowered) * (faceVelocity - 2)) : lowered;
}

void correctSieve(Correction& correction) {
    const WHEEL_MODEL_STATE& state = correction.state;
    const auto faceVelocityOf = [&](Real massFlow, const Air& inlet) {
        return velocityOf(massFlow, inlet.temperature, state.inputs.airPressure, state.rotor.geometry.faceArea);
    };
    const Real faceVelocity = (faceVelocityOf(state.massFlows.exhaust, state.inlets.exhaust) +
                               faceVelocityOf(state.massFlows.supply, state.inlets.supply)) /
                              2;
    Real& efficiency = correction.efficiencies.waterContent;
    efficiency = correction.isCold ? coldSieveEfficiency(efficiency, faceVelocity)
                                   : warmSieveEfficiency(efficiency, faceVelocity, ABS(state.waterDifference));
    followEfficiencies(correction);
}

// ---- What the rebuilding of the outlets leaves

/// The calibration rebuilds the water of one stream from the change of the other's, so a stream whose exchange it takes
/// to nothing can come back past its own inlet, with water that it never had or never gave. Such a stream leaves with
/// the water that it came with. One that had settled there already is the final check's to judge.
void holdWaterOnItsSide(Outlets& outlets, const Outlets& settled, const Sides<Air>& inlets) {
    const auto hold = [](Air& outlet, const Air& settledOutlet, const Air& inlet, const Air& otherInlet) {
        const Extended towardsOther = otherInlet.waterContent - inlet.waterContent;
        const auto hasPassedInlet = [&](const Air& air) {
            return (air.waterContent - inlet.waterContent) * towardsOther < 0;
        };
        if (hasPassedInlet(outlet) && !hasPassedInlet(settledOutlet)) outlet.waterContent = inlet.waterContent;
    };
    hold(outlets.exhaust, settled.exhaust, inlets.exhaust, inlets.supply);
    hold(outlets.supply, settled.supply, inlets.supply, inlets.exhaust);
}

}  // namespace

Outlets correctOutlets(const WHEEL_MODEL_STATE& state, const Settlement& settlement, const CALL_STATE& call) {
    const Outlets& settled = settlement.outlets;
    const bool isCold = settlement.meanTemperature <= coldAirLimit;
    Correction correction = {.state = state,
                             .isCold = isCold,
                             .efficiencies = isCold ? supplyEfficienciesOf(state, settled.supply)
                                                    : exhaustEfficienciesOf(state, settled.exhaust),
                             .outlets = settled};

    if (balancedFlowRatios.contains(state.flowRatio)) {
        const MaterialGroup group = state.rotor.material.group;
        if (group == MaterialGroup::plain && isCold) correctPlain(correction, settlement.hasCondensed);
        if (group == MaterialGroup::hybrid && state.rotor.wellHeight != 1400) correctHybrid(correction);
        if (group == MaterialGroup::sorption) correctSorption(correction);
    }
    if (call.gMaterial9AsMaterial6) correctSieve(correction);
    holdWaterOnItsSide(correction.outlets, settled, state.inlets);
    return correction.outlets;
}

}  // namespace quendo::wheel::detailed
