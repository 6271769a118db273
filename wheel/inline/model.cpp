// The inline wheel model: its pass, the rounding of its results, and the recovery class.
#include "wheel/inline/model.hpp"

#include <variant>

#include "frame/number_text.hpp"
#include "wheel/inline/corrections.hpp"
#include "wheel/inline/moisture.hpp"
#include "wheel/soundness.hpp"

namespace quendo::wheel::inlined {
namespace {

// Caps the temperature efficiencies that are printed and the one that enters the recovery class.
// The outlets of a pass are worked out from the uncapped values.
constexpr Real highestEfficiency = 0.95_s;

// Everything here is unrounded, so that the checks and the recovery class work with full figures;
// roundedResultsOf makes the printed ones. The efficiencies in the transfer are the corrected
// ones, while its power and condensate date from before the corrections.
struct Pass {
    Sides<Air> inlets;  // with the water contents that the model takes up again from the relative humidities
    Sides<DryStream> streams;
    MoistureTransfer transfer;
    Sides<Air> outlets;
    Real exhaustDewPoint;  // °C
    Real wheelWeight;      // kg
};

/// The pass, or the code of its refusal.
using PassOutcome = std::variant<Pass, ResultCode>;

// Serves both the case itself and the rating conditions of the recovery class, so it takes all its
// input from the record and leaves rounding to the caller.
PassOutcome runPass(const WHEEL_CASE_RECORD& record) {
    const auto& [exhaust, supply] = record.inlets;
    const RotorGeometry geometry = geometryOf(record);
    // This has to come before transferHeat, which divides by the open stream area.
    if (!geometry.hasFreeFace) return CODE_WHEEL_NOT_OFFERED;
    const Sides<AirState> inlets = {
        SOLVE_WHEEL_AIR_STATE(exhaust.temperature, record.airPressure, exhaust.relativeHumidity),
        SOLVE_WHEEL_AIR_STATE(supply.temperature, record.airPressure, supply.relativeHumidity)};
    Sides<DryStream> streams = transferHeat(record, geometry);
    std::optional<MoistureTransfer> transfer = transferMoisture(record, inlets, streams);
    if (!transfer) return CODE_INTERNAL_ERROR;

    // The corrections move the outlets, but leave the power as it is.
    const Extended temperatureDifference = exhaust.temperature - supply.temperature;
    const Real waterDifference = inlets.exhaust.waterContent - inlets.supply.waterContent;
    // A reference into the transfer, so that the corrections reach the pass that is returned as
    // well as the outlets below.
    Sides<Efficiencies>& efficiencies = transfer->efficiencies;
    applyCorrections(record, waterDifference, streams, efficiencies);
    // The outlets are worked out afresh from the corrected efficiencies. With inlets of 25 and 5
    // °C and an efficiency of 0.7 on both sides they are 11 and 19 °C. The outlet temperatures
    // kept in the streams are not updated here.
    const Sides<Air> outlets = {{exhaust.temperature - temperatureDifference * efficiencies.exhaust.temperature,
                                 inlets.exhaust.waterContent - waterDifference * efficiencies.exhaust.waterContent},
                                {supply.temperature + temperatureDifference * efficiencies.supply.temperature,
                                 inlets.supply.waterContent + waterDifference * efficiencies.supply.waterContent}};
    return Pass{{{exhaust.temperature, inlets.exhaust.waterContent}, {supply.temperature, inlets.supply.waterContent}},
                streams,
                *transfer,
                outlets,
                inlets.exhaust.dewPoint,
                geometry.wheelWeight};
}

/// The figures as the pass worked them out. Those that it prints are rounded, and half a digit of rounding may carry
/// an outlet just beyond an inlet, or a small velocity to 0, which is no fault of the wheel.
WheelFigures figuresOf(const Pass& pass) {
    const auto& [exhaust, supply] = pass.streams;
    return {.inlets = pass.inlets,
            .outlets = pass.outlets,
            .efficiencies = pass.transfer.efficiencies,
            .massFlows = {exhaust.massFlow, supply.massFlow},
            .condensateFlow = pass.transfer.condensate / 3600,
            .velocities = {exhaust.channelVelocity, supply.channelVelocity, exhaust.faceVelocity, supply.faceVelocity}};
}

// ---- The recovery class

bool IS_RATING_CASE(const WHEEL_CASE_RECORD& record) {
    // The comparison is exact. A case that misses the rating conditions by a little merely gets a
    // rating pass of its own in recoveryClassOf.
    const auto& [exhaust, supply] = record.inlets;
    return exhaust.temperature == ratingTemperatures.exhaust && supply.temperature == ratingTemperatures.supply &&
           exhaust.relativeHumidity == 0 && supply.relativeHumidity == 0;
}

// Takes the exhaust side's efficiency, capped, and the unrounded pressure losses and power of the
// same pass, so the figures belong to one set of conditions.
int CALC_CASE_RECOVERY_CLASS(const WHEEL_INPUTS& inputs, const Pass& pass) {
    const Real efficiency = GET_SMALLER(pass.transfer.efficiencies.exhaust.temperature, highestEfficiency);
    const Sides<Real> losses = {pass.streams.exhaust.pressureLoss, pass.streams.supply.pressureLoss};
    return CALC_EFFICIENCY_CLASS(recoveryDutyOf(inputs, efficiency, losses, pass.transfer.power));
}

/// 0 unless the two flows are equal; nothing if the pass at the rating conditions fails.
std::optional<int> recoveryClassOf(const WHEEL_INPUTS& inputs, WHEEL_CASE_RECORD record, const Pass& mainPass) {
    // The record is this function's own copy, so the inlets can be overwritten without touching
    // the caller's case.
    auto& [exhaust, supply] = record.inlets;
    if (!agreeTo(3, exhaust.volumeFlow, supply.volumeFlow)) return 0;
    if (IS_RATING_CASE(record)) return CALC_CASE_RECOVERY_CLASS(inputs, mainPass);

    // Only the temperatures and humidities change to dry rating air; the flows, the rotor and the
    // air pressure stay those of the case.
    exhaust = {ratingTemperatures.exhaust, 0, exhaust.volumeFlow};
    supply = {ratingTemperatures.supply, 0, supply.volumeFlow};
    const PassOutcome ratingPass = runPass(record);
    const Pass* pass = std::get_if<Pass>(&ratingPass);
    // Nothing means failure, and runInlineModel then refuses the whole case. A class of 0 is a
    // valid result, so the two must be kept apart.
    if (!pass) return {};
    return pass->transfer.power != 0 ? CALC_CASE_RECOVERY_CLASS(inputs, *pass) : 0;
}

// ---- The results, rounded as they are printed

struct INLINE_ROUNDED_RESULTS {
    Sides<Air> outlets;
    Sides<Efficiencies> efficiencies;
    Sides<StreamFlow> flows;
    Real power;            // kW
    Real condensate;       // kg/h
    Real exhaustDewPoint;  // °C
    Real wheelWeight;      // kg
};

// The water content passes through unrounded; only the temperature is printed to two decimals
// here.
Air roundedOutlet(const Air& outlet) { return {roundedAsFormatted(outlet.temperature, "###.##"), outlet.waterContent}; }

Efficiencies roundedEfficiencies(const Efficiencies& efficiencies, std::string_view temperatureMask) {
    // The cap is tested before rounding: 0.97 becomes 0.95, while 0.9412 goes through the mask,
    // which keeps three decimals for the exhaust and four for the supply.
    const bool isCapped = efficiencies.temperature > highestEfficiency;
    return {isCapped ? highestEfficiency : Real(roundedAsFormatted(efficiencies.temperature, temperatureMask)),
            roundedAsFormatted(efficiencies.waterContent, "##.##")};
}

StreamFlow roundedFlow(const DryStream& stream, Real airPressure) {
    // Converts the loss to air of 1.2 kg/m³ by the density at the stream's mean temperature: 120
    // Pa at 1.14 kg/m³ become 114 Pa. It starts from the unrounded loss, so that two roundings do
    // not add up.
    const Real standardLoss =
        airPressure / dryAirGasConstant / (stream.meanTemperature + 273.15_s) * stream.pressureLoss / 1.2_s;
    return {.pressureLoss = roundedAsFormatted(stream.pressureLoss, "####"),
            .standardPressureLoss = roundedAsFormatted(standardLoss, "####"),
            .channelVelocity = roundedAsFormatted(stream.channelVelocity, "#.##"),
            .faceVelocity = roundedAsFormatted(stream.faceVelocity, "#.##")};
}

INLINE_ROUNDED_RESULTS roundedResultsOf(const Pass& pass, Real airPressure) {
    const Sides<Efficiencies>& efficiencies = pass.transfer.efficiencies;
    return {.outlets = {roundedOutlet(pass.outlets.exhaust), roundedOutlet(pass.outlets.supply)},
            .efficiencies = {roundedEfficiencies(efficiencies.exhaust, "#.###"),
                             roundedEfficiencies(efficiencies.supply, "#.####")},
            .flows = {roundedFlow(pass.streams.exhaust, airPressure), roundedFlow(pass.streams.supply, airPressure)},
            .power = roundedAsFormatted(pass.transfer.power, "###.##"),
            .condensate = roundedAsFormatted(pass.transfer.condensate, "###.####"),
            .exhaustDewPoint = roundedAsFormatted(pass.exhaustDewPoint, "##.##"),
            .wheelWeight = roundedAsFormatted(pass.wheelWeight, "####.#")};
}

WHEEL_RESULTS UNPACK_WHEEL_CASE(const WHEEL_INPUTS& inputs, const INLINE_ROUNDED_RESULTS& rounded) {
    WHEEL_RESULTS results = resultsEchoing(inputs);
    writeOutlets(rounded.outlets, rounded.efficiencies, results);
    writeFlows(rounded.flows, results);
    // The copy must follow writeOutlets, so that it takes the finished value.
    results.exhaustOutletWaterContentCopy = results.exhaustOutletWaterContent;
    // The power was rounded in kW to two decimals, so in W it moves in steps of 10: 12.34 kW
    // become 12340 W.
    results.totalPower = 1000 * rounded.power;
    results.condensateFlow = rounded.condensate / 3600;
    results.exhaustDewPoint = rounded.exhaustDewPoint;
    results.wheelWeight = rounded.wheelWeight;
    return results;
}

}  // namespace

// Each step relies on the one before: the case is checked, then run, then tested on its unrounded
// figures, and only then classed and rounded. A refusal at any step returns its code with no other
// figures filled in.
WHEEL_RESULTS runInlineModel(const WHEEL_INPUTS& inputs) {
    const WHEEL_CASE_RECORD record = PACK_WHEEL_CASE(inputs);
    const ResultCode refusal = checkCase(inputs, record);
    if (refusal != CODE_OK) return {.resultCode = refusal};

    const PassOutcome outcome = runPass(record);
    const Pass* pass = std::get_if<Pass>(&outcome);
    if (!pass) return {.resultCode = std::get<ResultCode>(outcome)};
    if (!isPhysical(figuresOf(*pass))) return {.resultCode = CODE_INTERNAL_ERROR};
    const std::optional<int> recoveryClass = recoveryClassOf(inputs, record, *pass);
    if (!recoveryClass) return {.resultCode = CODE_INTERNAL_ERROR};

    WHEEL_RESULTS results = UNPACK_WHEEL_CASE(inputs, roundedResultsOf(*pass, inputs.airPressure));
    results.recoveryClass = *recoveryClass;
    // This check comes last because it judges the figures as they are given out: a rounded outlet
    // temperature beside an unrounded water content can tip nearly saturated air over the limit.
    if (hasOversaturatedOutlet(results, inputs.airPressure)) return {.resultCode = CODE_INTERNAL_ERROR};
    return results;
}

}  // namespace quendo::wheel::inlined
