// One run of the detailed model: transfer, settlement, calibration, and the last limits on the water contents.
#include "wheel/detailed/performance.hpp"

#include "wheel/detailed/corrections.hpp"

namespace quendo::wheel::detailed {
namespace {

Real CLAMP_NOT_NEGATIVE(Real x) { return GET_LARGER(x, 0); }

/// Caps one water-content efficiency that is above 1, the exhaust's first. Material H then loses a point of both, down
/// to 0 at most, and its outlets follow.
void limitWaterEfficiencies(const WHEEL_MODEL_STATE& state, Outlets& outlets, Sides<Efficiencies>& efficiencies) {
    constexpr Real cappedEfficiency = 0.98;
    const auto setExhaust = [&](Real efficiency) {
        efficiencies.exhaust.waterContent = efficiency;
        outlets.exhaust.waterContent = exhaustOutletAt(state, efficiencies.exhaust).waterContent;
    };
    const auto setSupply = [&](Real efficiency) {
        efficiencies.supply.waterContent = efficiency;
        outlets.supply.waterContent = supplyOutletAt(state, efficiencies.supply).waterContent;
    };

    if (efficiencies.exhaust.waterContent > 1) {
        setExhaust(cappedEfficiency);
    } else if (efficiencies.supply.waterContent > 1) {
        setSupply(cappedEfficiency);
    }
    if (state.rotor.material.code == MATERIAL_SORPTION_H) {
        constexpr Real coatingDeduction = 0.01;
        setExhaust(GET_LARGER(efficiencies.exhaust.waterContent - coatingDeduction, 0));
        setSupply(GET_LARGER(efficiencies.supply.waterContent - coatingDeduction, 0));
    }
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
