// Rating one rotary wheel: the choice of the model, and what follows either of them.
#include "wheel/wheel_rating.hpp"

#include "wheel/detailed/air.hpp"
#include "wheel/detailed/model.hpp"
#include "wheel/detailed/result_check.hpp"
#include "wheel/detailed/rotor.hpp"
#include "wheel/difference_figures.hpp"
#include "wheel/inline/model.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo {
namespace {

// Rates a wheel with one of two models, chosen by its rounded construction code, and settles how
// much of the answer reaches the host. A wrapper around each model prepares its inputs and turns
// certain result codes into shortened answers. rateWheel completes only full answers: it splits
// the power, adds the difference figures and last checks that the figures are finite. Two further
// functions find the detailed model's refusals for oversaturated air without a rating.
constexpr std::size_t codeAlone = 1;
// Ends with recoveryClass; the four fields after it are left out.
constexpr std::size_t codeAndZeros = 51;
constexpr std::size_t allElements = elementCount<WHEEL_RESULTS>;

WheelRating refusal(ResultCode code, std::size_t answeredElements, CALL_STATE& call) {
    return {REPORT_ERROR<WHEEL_RESULTS>(code, call), answeredElements};
}

/// The detailed model works with water contents to the nearest mg/kg.
WHEEL_INPUTS detailedInputsOf(WHEEL_INPUTS inputs) {
    inputs.supplyInletWaterContent = ROUND(inputs.supplyInletWaterContent, 6);
    inputs.exhaustInletWaterContent = ROUND(inputs.exhaustInletWaterContent, 6);
    return inputs;
}

WheelRating rateByDetailedModel(const WHEEL_INPUTS& inputs, CALL_STATE& call) {
    const WHEEL_RESULTS results = wheel::detailed::RUN_WHEEL_MODEL(detailedInputsOf(inputs), call);
    const ResultCode code = storeInt16(results.resultCode);
    // Only these four codes shorten the answer. Others, refusals such as 1307 included, pass with
    // all elements and go through the later steps of rateWheel.
    if (isOneOf(code, CODE_INTERNAL_ERROR, CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED)) return refusal(code, codeAlone, call);
    if (isOneOf(code, CODE_HOT_FLOW_TOO_LOW, CODE_COLD_FLOW_TOO_LOW)) return refusal(code, codeAndZeros, call);
    return {results, allElements};
}

WheelRating rateByInlineModel(WHEEL_INPUTS inputs, CALL_STATE& call) {
    // Compared exactly: a construction of 0.3 is rated here too, as it rounds to 0, but keeps the
    // host's blocked face code.
    if (inputs.wheelConstructionCode == CONSTRUCTION_INLINE_STANDARD) inputs.blockedFaceCode = BLOCKED_RIM_AND_BARS;
    if (inputs.wheelConstructionCode == CONSTRUCTION_INLINE_SPOKED) inputs.blockedFaceCode = BLOCKED_RIM;

    const WHEEL_RESULTS results = wheel::inlined::runInlineModel(inputs);
    const ResultCode code = storeInt16(results.resultCode);
    // Here even a warning code would refuse the wheel.
    return code == CODE_OK ? WheelRating{results, allElements} : refusal(code, codeAndZeros, call);
}

/// The part of the total power, in W, that changes the supply air's temperature. It never goes beyond the total,
/// whether the air is heated or cooled.
Real sensiblePowerOf(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results) {
    const Extended temperatureRise = results.supplyOutletTemperature - inputs.supplyInletTemperature;
    // Rounded in kW to two decimals, so in steps of 10 W: 1.5 kg/s warmed by 12.34 K gives
    // 18.62106 kW, hence 18620 W.
    const Real estimate = 1000 * ROUND(1.006_s * inputs.supplyMassFlow * temperatureRise, 2);
    return estimate < 0 ? GET_LARGER(results.totalPower, estimate) : GET_SMALLER(results.totalPower, estimate);
}

}  // namespace

bool holdsMoreWaterThanAirCan(const WHEEL_INPUTS& inputs) {
    // Rounded as for the rating, so that air close to saturation is judged alike in both.
    const wheel::Sides<wheel::Air> inlets = wheel::inletsOf(detailedInputsOf(inputs));
    return wheel::detailed::CALC_WHEEL_RELATIVE_HUMIDITY(inlets.supply, inputs.airPressure) > 1 ||
           wheel::detailed::CALC_WHEEL_RELATIVE_HUMIDITY(inlets.exhaust, inputs.airPressure) > 1;
}

ResultCode refusalInOversaturatedAir(const WHEEL_INPUTS& inputs) {
    const WHEEL_INPUTS used = detailedInputsOf(inputs);
    const bool isOffered = wheel::detailed::isRotorOffered(used);
    const ResultCode refusal = wheel::detailed::refusalBeforeRating(used, isOffered);
    if (refusal != CODE_OK) return refusal;
    // The check gets a result that holds only a code, with its other figures zero.
    return wheel::detailed::CHECK_WHEEL_RESULT(used, {.resultCode = isOffered ? CODE_OK : CODE_WHEEL_NOT_OFFERED});
}

bool vouchesForFigures(Real code) {
    // A new warning code must be added here, or rateWheel skips its check for finite figures.
    return isOneOf(code, CODE_OK, CODE_WHEEL_FROST, CODE_WHEEL_CONDENSATION, CODE_WHEEL_PRESSURE_LOSS_OVER_300,
                   CODE_WHEEL_PRESSURE_LOSS_TOO_LOW, CODE_WHEEL_PRESSURE_LOSS_OVER_250);
}

WheelRating rateWheel(const WHEEL_INPUTS& inputs, WheelFlags flags, CALL_STATE& call) {
    const int construction = storeInt16(inputs.wheelConstructionCode);
    const bool isDetailed = IS_CONSTRUCTION_3_OR_6(construction) || construction == CONSTRUCTION_SMALL;
    WheelRating rating = isDetailed ? rateByDetailedModel(inputs, call) : rateByInlineModel(inputs, call);
    if (rating.answeredElements != allElements) return rating;

    WHEEL_RESULTS& results = rating.results;
    results.sensiblePower = sensiblePowerOf(inputs, results);
    results.latentPower = results.totalPower - results.sensiblePower;
    // This is the host's own code, since rateByInlineModel changes only its copy.
    if (inputs.blockedFaceCode != BLOCKED_NOTHING) {
        results.pressureDifferenceFactor = wheel::CALC_PRESSURE_DIFFERENCE_FACTOR(inputs, flags);
        results.materialFigure = wheel::CALC_MATERIAL_FIGURE(inputs, flags);
    }
    // Stands last so that it also covers the powers and factors set above. It replaces only the
    // code; the answer keeps its full length.
    if (vouchesForFigures(results.resultCode) && !hasFiniteFigures(results)) results.resultCode = CODE_INTERNAL_ERROR;
    return rating;
}

}  // namespace quendo
