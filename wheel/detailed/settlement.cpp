// The settlement of the outlets. The marches move them in fixed steps; where they stop is part of the calibration.
#include "wheel/detailed/settlement.hpp"

#include <algorithm>

#include "frame/soundness.hpp"
#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {
namespace {

// ---- The enthalpy balance

/// The balance is in W with unequal flows and in J/kg with equal ones. The tolerance is the same number for both.
constexpr Real balanceTolerance = 100;
constexpr Sides<Real> perKilogram = {1, 1};

struct Balance {
    Sides<Real> weights;
    Extended inflow;
};

Extended weightedSum(const Sides<Real>& enthalpies, const Sides<Real>& weights) {
    return enthalpies.supply * weights.supply + enthalpies.exhaust * weights.exhaust;
}

Sides<Real> enthalpiesOf(const Air& exhaust, const Air& supply) {
    return {CALC_MOIST_AIR_ENTHALPY(exhaust), CALC_MOIST_AIR_ENTHALPY(supply)};
}

Balance balanceOf(const WHEEL_MODEL_STATE& state, const Sides<Real>& weights) {
    return {weights, weightedSum(enthalpiesOf(state.inlets.exhaust, state.inlets.supply), weights)};
}

/// Flows that agree to `decimals` count as equal.
Balance balanceByFlowsOf(const WHEEL_MODEL_STATE& state, int decimals) {
    const bool hasEqualFlows = agreeTo(decimals, state.massFlows.exhaust, state.massFlows.supply);
    return balanceOf(state, hasEqualFlows ? perKilogram : state.massFlows);
}

/// What enters less what leaves; `retainedHeat` stays in the rotor, in J per kg of exhaust air.
Real residualOf(const Balance& balance, const Sides<Real>& outletEnthalpies, Extended retainedHeat = 0) {
    return balance.inflow - weightedSum(outletEnthalpies, balance.weights) - retainedHeat * balance.weights.exhaust;
}

bool isOpen(Real residual) { return ABS(residual) > balanceTolerance; }

/// How many steps in a row are sure to begin with the balance still open on this side. Taking them as one spares
/// a march that runs away its 50,000 passes.
int certainSteps(const Balance& balance, Real residual) {
    constexpr Real mostEnthalpyPerStep = 60;  // J/kg; no step of any march changes a stream by as much
    const Extended mostPerStep = mostEnthalpyPerStep * (balance.weights.exhaust + balance.weights.supply);
    return 1 + storeInt32(INT(GET_SMALLER(maxPasses, (ABS(residual) - balanceTolerance) / mostPerStep)));
}

/// Whether the outlets still lie where the streams can leave: within the span of the inlet temperatures, and, where the
/// supply air is the wetter, with no water carried into it from the drier exhaust air. A march that has carried them
/// elsewhere has not settled, so a wheel whose size is not offered keeps its 1307 instead of a 51.
bool canStreamsLeave(const WHEEL_MODEL_STATE& state, const Outlets& outlets) {
    const Sides<Air>& inlets = state.inlets;
    const auto isWithin = [&](const Air& outlet) {
        return isWithinInlets(outlet.temperature, inlets.exhaust.temperature, inlets.supply.temperature);
    };
    const bool isUphill = state.waterDifference < 0 && (outlets.supply.waterContent > inlets.supply.waterContent ||
                                                        outlets.exhaust.waterContent < inlets.exhaust.waterContent);
    return isWithin(outlets.exhaust) && isWithin(outlets.supply) && !isUphill;
}

/// Each pass finds the residual and then steps, until the residual is within the tolerance or has jumped across it.
/// False if it never does, or if its steps have carried the outlets where no stream can leave.
template <class FindResidual, class TakeSteps>
bool march(const WHEEL_MODEL_STATE& state, const Outlets& outlets, const Balance& balance, Real startResidual,
           FindResidual findResidual, TakeSteps takeSteps) {
    bool goesOn = isOpen(startResidual);
    int passes = 0;
    while (goesOn && passes < maxPasses) {
        const Real residual = findResidual();
        goesOn = isOpen(residual) && (residual > 0) == (startResidual > 0);
        const int steps = goesOn ? certainSteps(balance, residual) : 1;
        takeSteps(residual, Extended(steps));
        passes += steps;
    }
    return passes < maxPasses && (passes == 0 || canStreamsLeave(state, outlets));
}

// ---- Plain and hybrid wheels: condensation

/// Above this difference of the inlet water contents, in kg/kg, the matrix counts as wet.
constexpr Real wetMatrixDifference = 0.007;

/// How the heat of condensation is shared out.
struct HeatShares {
    Real supply, exhaust, rotor;
};

struct CondensationMarch {
    HeatShares inDeficit, inSurplus;
    Sides<Real> steps;  // K
};
constexpr CondensationMarch wetMarch = {{0.5, 0.3, 0.2}, {0.2, 0.4, 0.4}, {.exhaust = 0.005, .supply = 0.00165}};
constexpr CondensationMarch dampMarch = {{0.2, 0.5, 0.3}, {0.1, 0.6, 0.3}, {.exhaust = 0.028, .supply = 0.0035}};

/// Warms both outlets by the heat of condensation; false if the balance does not close.
bool marchCondensation(const WHEEL_MODEL_STATE& state, const CondensationMarch& rules, const Balance& balance,
                       Real startResidual, Settlement& settlement) {
    Outlets& outlets = settlement.outlets;
    const Extended heat = CALC_LATENT_HEAT(settlement.condensationTemperature) * outlets.condensate;
    const Real flowRatio = state.massFlows.supply / state.massFlows.exhaust;

    // A march ends when its residual changes sides, so the side on which it starts picks the shares for good.
    const bool isDeficit = startResidual < 0;
    const HeatShares& shares = isDeficit ? rules.inDeficit : rules.inSurplus;
    const Extended supplyHeat = heat * shares.supply * (isDeficit ? flowRatio : Real(1));
    const Extended exhaustHeat = heat * shares.exhaust / (isDeficit ? flowRatio : Real(1));
    const auto findResidual = [&] {
        const Sides<Real> air = enthalpiesOf(outlets.exhaust, outlets.supply);
        return residualOf(balance, {air.exhaust + exhaustHeat, air.supply - supplyHeat}, heat * shares.rotor);
    };
    return march(state, outlets, balance, startResidual, findResidual, [&](Real, Extended steps) {
        outlets.exhaust.temperature += steps * rules.steps.exhaust;
        outlets.supply.temperature += steps * rules.steps.supply;
    });
}

/// Holds the exhaust air to its limit. The supply air takes a share of the water, as far as it can; the rest drains.
/// The share and the condensate are per kg of exhaust air.
Outlets condense(const WHEEL_MODEL_STATE& state, Outlets outlets, Real exhaustLimit, Real supplyShare) {
    const Real condensed = outlets.exhaust.waterContent - exhaustLimit;
    const Real supplyBefore = outlets.supply.waterContent;
    const Real supplyLimit = limitWaterContentOf(state, outlets.supply);

    Real takenUp = supplyShare * condensed;
    outlets.supply.waterContent += perKilogramOfSupply(state, takenUp);
    if (outlets.supply.waterContent > supplyLimit) {
        outlets.supply.waterContent = supplyLimit;
        takenUp = perKilogramOfExhaust(state, supplyLimit - supplyBefore);
    }
    outlets.exhaust.waterContent = exhaustLimit;
    outlets.condensate = condensed - takenUp;
    return outlets;
}

bool settlePlain(const WHEEL_MODEL_STATE& state, Real exhaustLimit, Settlement& settlement) {
    const Outlets before = settlement.outlets;
    const Real condensed = before.exhaust.waterContent - exhaustLimit;
    const Real waterDifference = ROUND(state.waterDifference, 6);
    settlement.outlets = condense(state, before, exhaustLimit, waterDifference > wetMatrixDifference ? 0.7 : 0.5);

    const Balance balance = balanceByFlowsOf(state, 6);
    const Real residual = residualOf(balance, enthalpiesOf(settlement.outlets.exhaust, before.supply),
                                     CALC_LATENT_HEAT(settlement.condensationTemperature) * condensed);
    const bool isBalancedAndCold =
        balancedFlowRatios.contains(state.flowRatio) && settlement.meanTemperature <= coldAirLimit;
    const bool isWet = waterDifference >= wetMatrixDifference && !isBalancedAndCold;
    return marchCondensation(state, isWet ? wetMarch : dampMarch, balance, residual, settlement);
}

bool settleHybrid(const WHEEL_MODEL_STATE& state, Real exhaustLimit, Settlement& settlement) {
    Outlets& outlets = settlement.outlets;
    const Real condensed = outlets.exhaust.waterContent - exhaustLimit;
    const Real waterDifference = state.waterDifference;
    outlets = condense(state, outlets, exhaustLimit, waterDifference <= wetMatrixDifference ? 0.5 : 0.85);

    const Real residual =
        residualOf(balanceOf(state, perKilogram), enthalpiesOf(outlets.exhaust, outlets.supply), 2500000 * condensed);
    const bool isWet = waterDifference >= wetMatrixDifference;
    return marchCondensation(state, isWet ? wetMarch : dampMarch, balanceByFlowsOf(state, 4), residual, settlement);
}

// ---- Sorption wheels: the coating carries over what would condense

/// Whether the ratio of the enthalpy that enters to that which leaves is near enough to 1 for this operating point.
bool isCloseEnough(const WHEEL_MODEL_STATE& state, const Settlement& settlement) {
    const auto [exhaustFlow, supplyFlow] = state.massFlows;
    const Extended outflow =
        weightedSum(enthalpiesOf(settlement.outlets.exhaust, settlement.outlets.supply), state.massFlows);
    const Real ratio = ROUND(balanceOf(state, state.massFlows).inflow / outflow, 5);

    const bool isWarm = settlement.meanTemperature > coldAirLimit;
    const bool isHardWinter = exhaustFlow > supplyFlow && Real(state.temperatureDifference) >= 35;
    const Real supplyTemperature = state.inlets.supply.temperature;
    const struct {
        bool applies;
        Band ratio;
    } tolerances[] = {
        {true, above(0.99).below(1.0015)},
        {isWarm && exhaustFlow > supplyFlow, above(0.99).below(1.0018)},
        {isWarm && Real(supplyFlow / exhaustFlow) < 0.68, above(0.985).below(1.015)},
        {isHardWinter && supplyTemperature < -10, above(0.986).below(1.014)},
        {isHardWinter && supplyTemperature < -15, above(0.974).below(1.026)},
        {isHardWinter && supplyTemperature < -20, above(0.962).below(1.038)},
        {isWarm && state.inlets.exhaust.temperature > 46, above(0.9976).below(1.0024)},
    };
    return std::any_of(std::begin(tolerances), std::end(tolerances),
                       [&](const auto& tolerance) { return tolerance.applies && tolerance.ratio.contains(ratio); });
}

bool marchSorption(const WHEEL_MODEL_STATE& state, Settlement& settlement) {
    Air& exhaust = settlement.outlets.exhaust;
    Air& supply = settlement.outlets.supply;
    const Balance balance = balanceByFlowsOf(state, 6);
    const auto findResidual = [&] { return residualOf(balance, enthalpiesOf(exhaust, supply)); };
    const Real startResidual = findResidual();
    const bool isCold = settlement.meanTemperature < coldAirLimit;

    settlement.hasSorptionMarchRun = isOpen(startResidual);
    return march(state, settlement.outlets, balance, startResidual, findResidual, [&](Real residual, Extended steps) {
        if (residual < -balanceTolerance && isCold) {
            supply.temperature -= steps * 0.005;
            exhaust.temperature += steps * 0.0025;
        } else if (isOpen(residual)) {
            // Calibration: the supply air takes up 7 parts of water for every 5 that the exhaust air gives off.
            supply = {supply.temperature + steps * 0.0025,
                      supply.waterContent + perKilogramOfSupply(state, steps * 0.000007)};
            exhaust = {exhaust.temperature - steps * 0.001, exhaust.waterContent - steps * 0.000005};
        }
    });
}

bool settleSorption(const WHEEL_MODEL_STATE& state, Real exhaustLimit, Settlement& settlement) {
    Outlets& outlets = settlement.outlets;
    if (outlets.exhaust.waterContent >= exhaustLimit) {
        // Term by term, which at equal flows is the supply's water plus the exhaust's less the limit, to the last bit.
        outlets.supply.waterContent = outlets.supply.waterContent +
                                      perKilogramOfSupply(state, outlets.exhaust.waterContent) -
                                      perKilogramOfSupply(state, exhaustLimit);
        outlets.exhaust.waterContent = exhaustLimit;
    }
    if (!isCloseEnough(state, settlement) && !marchSorption(state, settlement)) return false;

    outlets.condensate +=
        perKilogramOfExhaust(state, drainExcess(outlets.supply, limitWaterContentOf(state, outlets.supply)));
    return true;
}

}  // namespace

std::optional<Settlement> settleOutlets(const WHEEL_MODEL_STATE& state, const Transfer& transfer) {
    const MaterialGroup group = state.rotor.material.group;
    const Air& exhaust = transfer.outlets.exhaust;
    const Real airPressure = state.inputs.airPressure;
    const WheelAirState exhaustState = CALC_WHEEL_AIR_STATE(group == MaterialGroup::sorption, exhaust, airPressure);
    const Real limit = exhaustState.limitWaterContent;
    Settlement settlement = {
        .outlets = transfer.outlets,
        .meanTemperature = transfer.meanTemperature,
        .condensationTemperature = findCondensationTemperature(exhaustState, exhaust.temperature, airPressure),
        .hasCondensed = group != MaterialGroup::sorption && exhaust.waterContent > limit};

    bool isClosed = true;
    if (group == MaterialGroup::sorption) {
        isClosed = settleSorption(state, limit, settlement);
    } else if (settlement.hasCondensed) {
        isClosed = (group == MaterialGroup::plain ? settlePlain : settleHybrid)(state, limit, settlement);
    }
    return isClosed ? std::optional(settlement) : std::nullopt;
}

}  // namespace quendo::wheel::detailed
