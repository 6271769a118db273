// The course of a double-series rating: the checks, the design pass, and the rating passes that give the class.
#include "plate/double/double_exchanger.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/net_efficiency.hpp"
#include "frame/result_codes.hpp"
#include "plate/case_record.hpp"
#include "plate/conservation.hpp"
#include "plate/double/air.hpp"
#include "plate/double/damper_sizing.hpp"
#include "plate/double/leakage.hpp"
#include "plate/double/module_limits.hpp"
#include "plate/double/pass.hpp"
#include "plate/double/pressure_loss.hpp"
#include "plate/double/product_code.hpp"
#include "plate/rating_point.hpp"

namespace quendo {
namespace {

using namespace double_series;

// An exact 1 hands the choice to CHECK_MODULE_SPLIT, with the pack length turned from m into mm.
// Any other flag is read through storeInt16: 0 gives long modules, the rest short ones, so this
// path cannot yield `notAvailable`.
ModuleChoice moduleChoiceOf(const PLATE_INPUTS& inputs, const SizeAndSpacing& plates, const CALL_STATE& call) {
    if (inputs.moduleLimitFlag == 1) {
        return CHECK_MODULE_SPLIT(plates.plateSpacing, 1000 * inputs.packLength, plates.plateSize, call);
    }
    return storeInt16(inputs.moduleLimitFlag) == 0 ? ModuleChoice::longModules : ModuleChoice::shortModules;
}

// Short modules count only below 3.5 mm of spacing. At 4 mm a request for them falls through to
// the rules for long ones, where size 500 has a fixed length of 1000 and skips the lookup. A
// length of 0 makes the caller refuse the combination.
ModuleRule moduleRuleOf(const Model& model, ModuleChoice choice, const CALL_STATE& call) {
    constexpr Real alwaysLongFrom = 3.5;  // mm of spacing
    if (choice == ModuleChoice::shortModules && model.plateSpacing < alwaysLongFrom) {
        return {GET_MODULE_LENGTH_LIMIT(model.plateSize, model.plateSpacing, call), true};
    }
    if (model.plateSize == 500) return {1000, true};
    return {GET_MAX_MODULE_LENGTH(model.plateSize, model.plateSpacing, call), false};
}

// The first check that fails decides the code: an unbuilt size with invalid flows is reported as
// CODE_PLATE_SIZE_INVALID. The caller builds the model only after CODE_OK, so `modelOf` sees built
// sizes and spacings only.
ResultCode checkRequest(const PLATE_INPUTS& inputs, const SizeAndSpacing& plates, ModuleChoice choice) {
    if (choice == ModuleChoice::notAvailable) return CODE_COMBINATION_NOT_AVAILABLE;
    if (!isBuiltSize(plates.plateSize)) return CODE_PLATE_SIZE_INVALID;
    if (!isBuiltSpacing(plates.plateSpacing)) return CODE_WELL_HEIGHT_NOT_SUPPORTED;
    if (const ResultCode code = checkInletAir(inputs); code != CODE_OK) return code;
    if (const ResultCode code = checkFlows(inputs.hotFlow, inputs.coldFlow); code != CODE_OK) return code;
    return isOneOf(storeInt16(inputs.exchangerCount), 1, 2, 3) ? CODE_OK : CODE_COMBINATION_NOT_AVAILABLE;
}

// Only leakage mode 1 shifts the losses. The design results and the recovery duty both come
// through here with the host's static pressures, so the net efficiency sees leakage on the same
// terms as the reported outlet pressures.
HotAndCold<> reportedLossesOf(const Model& model, const Pass& pass, const PLATE_INPUTS& inputs) {
    if (storeInt16(inputs.leakageMode) != 1) return pass.pressureLoss;
    return withLeakage(model, pass.pressureLoss, {inputs.hotStaticPressure, inputs.coldStaticPressure});
}

PLATE_RESULTS designResultsOf(const Model& model, const Pass& design, const PLATE_INPUTS& inputs) {
    const auto& [hot, cold] = design.streams;
    const HeatExchange& exchange = design.exchange;
    const HotAndCold<> loss = reportedLossesOf(model, design, inputs);
    // Scales the loss in proportion to density: channel air 10 % lighter than standard air turns
    // 200 Pa into 180 Pa. These go only into the corrected outlet pressures; the plain ones keep
    // the unscaled loss.
    const Real hotScaledLoss = exchange.channelAir.hot.density / standardAirDensity * loss.hot;
    const Real coldScaledLoss = exchange.channelAir.cold.density / standardAirDensity * loss.cold;
    const Extended faceArea = model.plateSize * faceLengthOf(design.pack) / 1000;

    // The volume flow is per hour, so 3600 m³/h at 1.2 kg/m³ is 1.2 kg/s before `flowReduction` is
    // divided out. The cold flow and both face velocities below are treated alike, while the
    // channel velocities are reported as they stand.
    const Real hotFlow = hot.volumeFlow / 3600 / flowReduction * hot.density;
    // The condensate is that of the air with which the pack was rated; the host's air loses it all the same.
    const Real hotOutletWaterContent = inputs.hotWaterContent - exchange.balance.condensateFlow / hotFlow;

    // The cold air keeps its inlet water content because only the hot air condenses. Heat goes
    // from kW to W and the damper height from mm to m. The rating figures and the class are not
    // set here; `runPasses` adds them later.
    PLATE_RESULTS results = {.inputsEcho = inputs,
                             .hotFlow = hotFlow,
                             .hotOutletPressure = inputs.hotStaticPressure - loss.hot,
                             .hotOutletTemperature = exchange.balance.outletTemperature.hot,
                             .hotOutletWaterContent = hotOutletWaterContent,
                             .coldFlow = cold.volumeFlow / 3600 / flowReduction * cold.density,
                             .coldOutletPressure = inputs.coldStaticPressure - loss.cold,
                             .coldOutletTemperature = exchange.balance.outletTemperature.cold,
                             .coldOutletWaterContent = exchange.inlets.cold.waterContent,
                             .coldHeatFlow = 1000 * exchange.balance.heatFlow.cold,
                             .condensateFlow = exchange.balance.condensateFlow,
                             .hotEfficiency = exchange.efficiency.hot,
                             .coldEfficiency = exchange.efficiency.cold,
                             .limitTemperature = ROUND(exchange.inlets.hot.dewPoint, 2),
                             .damperHeight = design.pack.damperHeight / 1000,
                             .hotChannelVelocity = hot.velocity,
                             .coldChannelVelocity = cold.velocity,
                             .hotFaceVelocity = hot.volumeFlow / flowReduction / (3600 * faceArea),
                             .coldFaceVelocity = cold.volumeFlow / flowReduction / (3600 * faceArea),
                             .hotOutletPressureCorrected = inputs.hotStaticPressure - hotScaledLoss,
                             .coldOutletPressureCorrected = inputs.coldStaticPressure - coldScaledLoss};
    // Cleared in the echo alone: `runPasses` still takes the side to balance from the host's
    // inputs.
    results.inputsEcho.balanceSide = 0;
    return results;
}

/// `fanAir` is the stream whose volume flow the fans are taken to move.
RecoveryDuty dutyOf(const Model& model, const Pass& balanced, const Stream& fanAir, const PLATE_INPUTS& inputs) {
    // Cold is the supply air and hot the exhaust air, which fixes the pairing of the losses below.
    // The heat flow stays in kW here, unlike in the results.
    const HotAndCold<> loss = reportedLossesOf(model, balanced, inputs);
    return {.volumeFlow = fanAir.volumeFlow,
            .temperature = fanAir.temperature,
            .efficiency = balanced.exchange.efficiency.hot,
            .supplyPressureLoss = loss.cold,
            .exhaustPressureLoss = loss.hot,
            .heatFlow = balanced.exchange.balance.heatFlow.cold,
            .airPressure = inputs.inletAirPressure};
}

/// The model lets only the hot air condense, so supply air that is cooled below its dew point has no sound result.
/// The hot outlet is read as the pack left it, saturated at most.
bool hasSupersaturatedOutlet(const PLATE_RESULTS& results, const HeatBalance& balance, Real pressure) {
    // The hot side needs the water content from the balance, since the one in the results is the
    // host's inlet content less the condensate and may differ from what left the pack.
    return isOversaturated(results.hotOutletTemperature, balance.hotOutletWaterContent, pressure) ||
           isOversaturated(results.coldOutletTemperature, results.coldOutletWaterContent, pressure);
}

/// Fills the results pass by pass: the figures of the earlier passes stay when a later one fails.
ResultCode runPasses(const Exchanger& exchanger, const PLATE_INPUTS& inputs, PLATE_RESULTS& results) {
    const Model& model = exchanger.model;
    const Pass design = runDesignPass(exchanger, inputs);
    // Replaces the whole record, so it must come before any rating figure is stored. If the design
    // pass throws, the record stays at its zeros.
    results = designResultsOf(model, design, inputs);

    // The later passes take this height as given instead of sizing the damper again, so all of
    // them rate the same pack.
    const Real damperHeight = design.pack.damperHeight;
    PLATE_INPUTS ratingInputs = atRatingPoint(inputs);
    ratingInputs.damperCode = 0;  // the damper keeps its height, but a central one no longer doubles the modules
    const Pass rating = runPass(exchanger, ratingInputs, damperHeight);
    results.ratingHotEfficiency = rating.exchange.efficiency.hot;
    results.ratingColdEfficiency = rating.exchange.efficiency.cold;

    // Compares the host's flows to six decimals; equal ones make the rating pass serve as the
    // balanced pass too.
    const bool hasEqualFlows = ROUND(inputs.coldFlow, 6) == ROUND(inputs.hotFlow, 6);
    const Pass balanced =
        hasEqualFlows ? rating : runPass(exchanger, withEqualFlows(ratingInputs, inputs.balanceSide), damperHeight);
    // With equal flows the fan air is that of the design pass, at the host's conditions; otherwise
    // it comes from the balanced pass. Efficiency, losses and heat are taken from the balanced
    // pass either way.
    const RecoveryDuty duty = dutyOf(model, balanced, (hasEqualFlows ? design : balanced).streams.hot, inputs);
    results.efficiencyClass = CALC_EFFICIENCY_CLASS(duty);
    results.netEfficiencyPercent = CALC_NET_EFFICIENCY(duty);
    results.ratingEfficiency = duty.efficiency;

    // Runs once all figures are filled in, because the checks read the whole record. A failure
    // here takes precedence over a pressure loss that is too low, and the figures stay in the
    // results.
    if (hasSupersaturatedOutlet(results, design.exchange.balance, inputs.inletAirPressure) ||
        !hasFiniteFigures(results) || !conservesHeatAndWater(results, crossflowBalance)) {
        return CODE_INTERNAL_ERROR;
    }
    // Tests the losses of the pack itself, before any leakage shift.
    for (const Pass* pass : {&design, &rating, &balanced}) {
        if (isBelowLossFloor(model, pass->pressureLoss)) return CODE_PRESSURE_LOSS_TOO_LOW;
    }
    return CODE_OK;
}

}  // namespace

PLATE_RESULTS CALC_DOUBLE_PLATE_EXCHANGER(const PLATE_INPUTS& inputs, const SizeAndSpacing& plates, CALL_STATE& call) {
    // Set on every call, true or false, before `call` is handed on, so the value of an earlier
    // call cannot linger.
    call.gSize1200 = plates.plateSize == 1200;
    const ModuleChoice choice = moduleChoiceOf(inputs, plates, call);
    const ResultCode refusal = checkRequest(inputs, plates, choice);
    if (refusal != CODE_OK) return REPORT_ERROR<PLATE_RESULTS>(refusal, call);

    const Model model = modelOf(plates.plateSize, plates.plateSpacing);
    const Exchanger exchanger = {model, nusseltTermsOf(model), moduleRuleOf(model, choice, call)};
    if (exchanger.moduleRule.moduleLength == 0) {
        return REPORT_ERROR<PLATE_RESULTS>(CODE_COMBINATION_NOT_AVAILABLE, call);
    }

    PLATE_RESULTS results{};
    try {
        // The right side is evaluated first, so the code is written after `runPasses` has replaced
        // the whole record and is not lost with it.
        results.resultCode = runPasses(exchanger, inputs, results);
    } catch (const CalculationFailure& failure) {
        results.resultCode = failure.code;
    }
    return results;
}

PLATE_RESULTS rateProductCode(PLATE_INPUTS inputs, std::string_view productCode, CALL_STATE& call) {
    const std::optional<PRODUCT_CODE> product = readProductCode(productCode);
    if (!product) return REPORT_ERROR<PLATE_RESULTS>(CODE_PRODUCT_CODE_LENGTH_INVALID, call);

    // From mm to m, as the rating expects: 1500 mm becomes 1.5.
    inputs.packLength = product->totalLengthMm / 1000;
    inputs.exchangerCount = storeInt16(inputs.exchangerCount) == 1 ? 2 : 1;  // hosts pass a switch: 1 for two in series
    // Any code other than 0 becomes 1, so the host can choose only whether there is a damper, not
    // its type.
    inputs.damperCode = storeInt16(inputs.damperCode) == 0 ? 0 : 1;
    inputs.inletAirPressure = 101323;  // not 101325: hosts rely on the figures that this gives
    inputs.leakageMode = 0;
    inputs.correctionPercent = 0;
    return CALC_DOUBLE_PLATE_EXCHANGER(inputs, {product->series.plateSize, product->series.plateSpacing}, call);
}

}  // namespace quendo
