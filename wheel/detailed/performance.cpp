// One run of the detailed model: transfer, settlement, calibration, and the last limits on the water contents.
#include "wheel/detailed/performance.hpp"

#include "wheel/detailed/corrections.hpp"

namespace quendo::wheel::detailed {
namespace {

Real CLAMP_NOT_NEGATIVE(Real x) { return GET_LARGER(x, 0); }

/// What the exhaust air gives off and the supply air does not take up, kg/s: what is left to drain.
Extended waterLeftOverOf(const WHEEL_MODEL_STATE& state, const Outlets& outlets) {
    const auto& [exhaust, supply] = state.inlets;
    return state.massFlows.exhaust * (exhaust.waterContent - outlets.exhaust.waterContent) -
           state.massFlows.supply * (outlets.supply.waterContent - supply.waterContent);
}

/// Caps one water-content efficiency that is above 1, the exhaust's first. What a stream no longer takes up drains;
/// what a stream no longer gives off is taken off the drain first, and only then off what the other stream takes up.
void capWaterEfficiencies(const WHEEL_MODEL_STATE& state, Outlets& outlets, Sides<Efficiencies>& efficiencies) {
    constexpr Real cappedEfficiency = 0.98;
    const bool capsExhaust = efficiencies.exhaust.waterContent > 1;
    if (!capsExhaust && !(efficiencies.supply.waterContent > 1)) return;

    const Extended leftOverBefore = waterLeftOverOf(state, outlets);
    if (capsExhaust) {
        efficiencies.exhaust.waterContent = cappedEfficiency;
        outlets.exhaust.waterContent = exhaustOutletAt(state, efficiencies.exhaust).waterContent;
    } else {
        efficiencies.supply.waterContent = cappedEfficiency;
        outlets.supply.waterContent = supplyOutletAt(state, efficiencies.supply).waterContent;
    }
    const auto& [exhaustFlow, supplyFlow] = state.massFlows;
    const Real drained = exhaustFlow * outlets.condensate + (waterLeftOverOf(state, outlets) - leftOverBefore);  // kg/s
    outlets.condensate = GET_LARGER(drained, 0) / exhaustFlow;
    if (drained >= 0) return;

    if (capsExhaust) {
        outlets.supply.waterContent += drained / supplyFlow;
        efficiencies.supply.waterContent = supplyEfficienciesOf(state, outlets.supply).waterContent;
    } else {
        outlets.exhaust.waterContent += drained / exhaustFlow;
        efficiencies.exhaust.waterContent = exhaustEfficienciesOf(state, outlets.exhaust).waterContent;
    }
}

/// Material H loses a point of the water that its coating passes on, down to 0 at most: the stream that gives it off
/// a point of its efficiency, and the one that takes it up as much water in kg/s.
void deductCoatingPoint(const WHEEL_MODEL_STATE& state, Outlets& outlets, Sides<Efficiencies>& efficiencies) {
    constexpr Real coatingDeduction = 0.01;
    const bool isExhaustGiving = state.waterDifference >= 0;
    Real& exhaustEfficiency = efficiencies.exhaust.waterContent;
    Real& supplyEfficiency = efficiencies.supply.waterContent;
    const Extended exhaustDeduction = coatingDeduction * (isExhaustGiving ? 1 : perKilogramOfExhaust(state, 1));
    const Extended supplyDeduction = coatingDeduction * (isExhaustGiving ? perKilogramOfSupply(state, 1) : 1);
    exhaustEfficiency = GET_LARGER(exhaustEfficiency - exhaustDeduction, 0);
    supplyEfficiency = GET_LARGER(supplyEfficiency - supplyDeduction, 0);
    outlets.exhaust.waterContent = exhaustOutletAt(state, efficiencies.exhaust).waterContent;
    outlets.supply.waterContent = supplyOutletAt(state, efficiencies.supply).waterContent;
}

void limitWaterEfficiencies(const WHEEL_MODEL_STATE& state, Outlets& outlets, Sides<Efficiencies>& efficiencies) {
    capWaterEfficiencies(state, outlets, efficiencies);
    if (state.rotor.material.code == MATERIAL_SORPTION_H) deductCoatingPoint(state, outlets, efficiencies);
    efficiencies.exhaust.waterContent = CLAMP_NOT_NEGATIVE(efficiencies.exhaust.waterContent);
    efficiencies.supply.waterContent = CLAMP_NOT_NEGATIVE(efficiencies.supply.waterContent);
}

bool exceedsOne(const Efficiencies& efficiencies) {
    return efficiencies.temperature > 1 || efficiencies.waterContent > 1;
}

}  // namespace

std::optional<Performance> CALC_WHEEL_PERFORMANCE(const WHEEL_INPUTS& inputs, const Rotor& rotor,
                                                  const CALL_STATE& call) {
    const WHEEL_MODEL_STATE state = setUpModel(inputs, rotor);
    const std::optional<Transfer> transfer = iterateTransfer(state);
    if (!transfer) return {};
    const std::optional<Settlement> settlement = settleOutlets(state, *transfer);
    if (!settlement) return {};

    Outlets outlets = correctOutlets(state, *settlement, call);
    const Air cooledExhaust = {outlets.exhaust.temperature, state.inlets.exhaust.waterContent};
    outlets.condensate += drainExcess(outlets.exhaust, limitWaterContentOf(state, cooledExhaust));
    Sides<Efficiencies> efficiencies = {exhaustEfficienciesOf(state, outlets.exhaust),
                                        supplyEfficienciesOf(state, outlets.supply)};
    limitWaterEfficiencies(state, outlets, efficiencies);

    const Extended enthalpyGain =
        CALC_MOIST_AIR_ENTHALPY(outlets.supply) - CALC_MOIST_AIR_ENTHALPY(state.inlets.supply);
    return Performance{.outlets = outlets,
                       .efficiencies = efficiencies,
                       .totalPower = enthalpyGain * state.massFlows.supply,
                       .exhaustDewPoint = settlement->condensationTemperature,
                       .hasRunAway = settlement->hasSorptionMarchRun &&
                                     (exceedsOne(efficiencies.exhaust) || exceedsOne(efficiencies.supply))};
}

}  // namespace quendo::wheel::detailed
