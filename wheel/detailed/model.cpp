// The detailed wheel model: its two runs, and the figures that are drawn from them.
#include "wheel/detailed/model.hpp"

#include "frame/soundness.hpp"
#include "wheel/detailed/performance.hpp"
#include "wheel/detailed/pressure_drop.hpp"
#include "wheel/detailed/result_check.hpp"
#include "wheel/soundness.hpp"

namespace quendo::wheel::detailed {
namespace {

WHEEL_RESULTS resultsOf(const WHEEL_INPUTS& inputs, const Rotor& rotor, const Performance& performance,
                        const Sides<StreamFlow>& flows) {
    WHEEL_RESULTS results = resultsEchoing(inputs);
    results.inputsEcho.rotorSpeed = rotor.speed;
    results.totalPower = performance.totalPower;
    results.condensateFlow = inputs.exhaustMassFlow * performance.outlets.condensate;
    results.exhaustDewPoint = performance.exhaustDewPoint;
    writeOutlets({performance.outlets.exhaust, performance.outlets.supply}, performance.efficiencies, results);
    writeFlows(flows, results);
    return results;
}

/// A run without a result leaves its code, and all figures at 0.
struct Run {
    WHEEL_RESULTS results;
    bool hasRunAway;
};

Run runWheel(const WHEEL_INPUTS& inputs, const std::optional<Rotor>& rotor, WHEEL_MATERIAL_CODE lossMaterial,
             const CALL_STATE& call) {
    if (!rotor) return {{.resultCode = CODE_WHEEL_NOT_OFFERED}};
    const std::optional<Performance> performance = CALC_WHEEL_PERFORMANCE(inputs, *rotor, call);
    if (!performance) return {{.resultCode = CODE_INTERNAL_ERROR}};
    const Sides<StreamFlow> flows = CALC_WHEEL_PRESSURE_DROP(inputs, *rotor, lossMaterial, performance->outlets);
    return {resultsOf(inputs, *rotor, *performance, flows), performance->hasRunAway};
}

/// Dry air at the rating temperatures, and the same flow on both sides.
WHEEL_INPUTS BUILD_RATING_INPUTS(WHEEL_INPUTS inputs) {
    inputs.exhaustInletTemperature = ratingTemperatures.exhaust;
    inputs.supplyInletTemperature = ratingTemperatures.supply;
    inputs.exhaustInletWaterContent = inputs.supplyInletWaterContent = 0;
    if (!agreeTo(6, inputs.exhaustMassFlow, inputs.supplyMassFlow)) {
        const Real flow = inputs.balanceOnExhaustFlow != 0 ? inputs.exhaustMassFlow : inputs.supplyMassFlow;
        inputs.exhaustMassFlow = inputs.supplyMassFlow = flow;
    }
    return inputs;
}

/// The hybrid with molecular sieve is classed with the pressure losses of the ordinary hybrid.
WHEEL_RESULTS RUN_RATING_VARIANT(const WHEEL_INPUTS& inputs, const std::optional<Rotor>& rotor,
                                 const CALL_STATE& call) {
    const WHEEL_MATERIAL_CODE lossMaterial =
        call.gMaterial9AsMaterial6 ? MATERIAL_HYBRID_K : storeInt16(inputs.rotorMaterialCode);
    return runWheel(BUILD_RATING_INPUTS(inputs), rotor, lossMaterial, call).results;
}

struct RatingFigure {
    Real recoveryClass;
    Real netEfficiency;  // %
};

RatingFigure CALC_RATING_FIGURE(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& rating) {
    const Sides<Real> losses = {ABS(inputs.exhaustInletPressure - rating.exhaustOutletPressure),
                                ABS(inputs.supplyInletPressure - rating.supplyOutletPressure)};
    const RecoveryDuty duty =
        recoveryDutyOf(inputs, rating.exhaustTemperatureEfficiency, losses, rating.totalPower / 1000);
    return {CALC_EFFICIENCY_CLASS(duty), CALC_NET_EFFICIENCY(duty)};
}

/// A rating run without a result leaves the whole request without one.
void addRatingFigures(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& rating, WHEEL_RESULTS& results) {
    const RatingFigure figure = CALC_RATING_FIGURE(inputs, rating);
    results.recoveryClass = figure.recoveryClass;
    results.ratingNetEfficiency = figure.netEfficiency;
    results.ratingSupplyTemperatureEfficiency = rating.supplyTemperatureEfficiency;
    const bool isPossible = isFraction(rating.supplyTemperatureEfficiency);
    if (rating.resultCode == CODE_INTERNAL_ERROR || !isPossible) results.resultCode = CODE_INTERNAL_ERROR;
}

/// The change of one stream's enthalpy over the difference between the inlets; above 1 it is given as 0.99.
Real CALC_CAPPED_RATIO(Real higher, Real lower, Real exhaustInlet, Real supplyInlet) {
    if (exhaustInlet == supplyInlet) return 0;
    const Real ratio = (higher - lower) / (exhaustInlet - supplyInlet);
    return ratio > 1 ? Real(0.99_s) : ratio;
}

/// The enthalpy efficiency of a stream whose states are `higher` and `lower` in winter. For the standard construction
/// one that exceeds both other efficiencies of its stream gives way to that of dry air.
Real enthalpyEfficiencyOf(const WHEEL_INPUTS& inputs, const Air& higher, const Air& lower, const Efficiencies& others) {
    const Sides<Air> inlets = inletsOf(inputs);
    const auto ratioBy = [&](auto enthalpyOf) {
        return CALC_CAPPED_RATIO(enthalpyOf(higher), enthalpyOf(lower), enthalpyOf(inlets.exhaust),
                                 enthalpyOf(inlets.supply));
    };
    const Real moist = ratioBy([](const Air& air) { return CALC_ENTHALPY(air.temperature, air.waterContent); });
    const bool givesWay = moist > others.temperature && moist > others.waterContent &&
                          inputs.wheelConstructionCode == CONSTRUCTION_STANDARD;
    return givesWay ? ratioBy([](const Air& air) { return CALC_ENTHALPY(air.temperature, 0); }) : moist;
}

void addEnthalpyEfficiencies(const WHEEL_INPUTS& inputs, WHEEL_RESULTS& results) {
    const Sides<Air> inlets = inletsOf(inputs);
    const Sides<Air> outlets = outletsOf(results);
    results.exhaustEnthalpyEfficiency =
        enthalpyEfficiencyOf(inputs, inlets.exhaust, outlets.exhaust,
                             {results.exhaustTemperatureEfficiency, results.exhaustWaterContentEfficiency});
    results.supplyEnthalpyEfficiency =
        enthalpyEfficiencyOf(inputs, outlets.supply, inlets.supply,
                             {results.supplyTemperatureEfficiency, results.supplyWaterContentEfficiency});
}

WheelFigures figuresOf(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results) {
    return {.inlets = inletsOf(inputs),
            .outlets = outletsOf(results),
            .efficiencies = {{results.exhaustTemperatureEfficiency, results.exhaustWaterContentEfficiency},
                             {results.supplyTemperatureEfficiency, results.supplyWaterContentEfficiency}},
            .massFlows = {inputs.exhaustMassFlow, inputs.supplyMassFlow},
            .condensateFlow = results.condensateFlow,
            .velocities = {results.exhaustChannelVelocity, results.supplyChannelVelocity, results.exhaustFaceVelocity,
                           results.supplyFaceVelocity}};
}

}  // namespace

ResultCode refusalBeforeRating(const WHEEL_INPUTS& inputs, bool isOffered) {
    if (inputs.rotorMaterialCode == MATERIAL_HYBRID_SIEVE && inputs.wheelConstructionCode == CONSTRUCTION_SPOKED) {
        return CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED;
    }
    return isOffered ? checkFlows(inputs.exhaustMassFlow, inputs.supplyMassFlow) : CODE_OK;
}

WHEEL_RESULTS RUN_WHEEL_MODEL(const WHEEL_INPUTS& inputs, CALL_STATE& call) {
    call.gMaterial9AsMaterial6 = inputs.rotorMaterialCode == MATERIAL_HYBRID_SIEVE;
    const std::optional<Rotor> rotor = findOfferedRotor(inputs);
    const ResultCode refusal = refusalBeforeRating(inputs, rotor.has_value());
    if (refusal != CODE_OK) return {.resultCode = refusal};

    auto [results, hasRunAway] = runWheel(inputs, rotor, storeInt16(inputs.rotorMaterialCode), call);
    // A size that is not built is not offered, whatever its figures: the final check says so.
    const bool hasNoResult = hasRunAway || hasOversaturatedOutlet(results, inputs.airPressure);
    if (hasNoResult && isDiameterOffered(inputs)) return {.resultCode = CODE_INTERNAL_ERROR};

    addRatingFigures(inputs, RUN_RATING_VARIANT(inputs, rotor, call), results);
    addEnthalpyEfficiencies(inputs, results);
    results.resultCode = CHECK_WHEEL_RESULT(inputs, results);
    // An answer that no wheel could give is no answer. A refusal of the inputs keeps its figures.
    const bool vouchesForFigures = !isOneOf(results.resultCode, CODE_WHEEL_NOT_OFFERED, CODE_SUPPLY_AIR_OVERSATURATED,
                                            CODE_EXHAUST_AIR_OVERSATURATED, CODE_INTERNAL_ERROR);
    if (vouchesForFigures && !isPhysical(figuresOf(inputs, results))) return {.resultCode = CODE_INTERNAL_ERROR};
    // The sieve is echoed even where nothing else is.
    if (call.gMaterial9AsMaterial6) results.inputsEcho.rotorMaterialCode = MATERIAL_HYBRID_SIEVE;
    return results;
}

}  // namespace quendo::wheel::detailed
