// Checks a wheel selection request and rates every candidate of the families that it asks for.
#include "catalogue/selection/wheel_selection.hpp"

#include <algorithm>
#include <initializer_list>

#include "catalogue/selection/selection_list.hpp"
#include "catalogue/selection/wheel_candidates.hpp"
#include "catalogue/selection/wheel_entry.hpp"
#include "frame/maths.hpp"
#include "wheel/wheel_rating.hpp"

namespace quendo {
namespace {

// Answers a selection request with one text: entries for the wheels that were rated, or a refusal
// code alone. selectWheels has the request checked first, then picks the families and hands each
// one to RUN_WHEEL_FAMILY, which builds a WHEEL_INPUTS per candidate, rates it and has its entries
// appended to the shared list. One CALL_STATE goes through the ratings and entries of the whole
// run.
constexpr ResultCode CODE_WHEEL_SIZE_LIMITS_MISSING = 2401;
constexpr ResultCode CODE_WHEEL_OPTION_0_INVALID = 2402;
constexpr ResultCode CODE_WHEEL_OPTION_1_INVALID = 2403;
constexpr ResultCode CODE_WHEEL_OPTION_2_INVALID = 2404;
constexpr ResultCode CODE_WHEEL_OPTION_3_INVALID = 2405;
constexpr ResultCode CODE_WHEEL_OPTION_4_INVALID = 2406;
constexpr ResultCode CODE_WHEEL_OPTION_5_INVALID = 2407;
constexpr ResultCode CODE_WHEEL_OPTION_6_INVALID = 2408;

// A NaN in a limit refuses the request, even where that limit would not be read. The diameter step
// counts as rounded to whole mm: 0.4 becomes 0 and is refused, 0.6 becomes 1 and passes. The
// maximum diameter may be left at 0 only when both width and height of the space are positive.
bool areLimitsUsable(const WHEEL_SELECTION_LIMITS& limits) {
    const auto elements = elementsOf(limits);
    return std::none_of(elements.begin(), elements.end(), isNan) && ROUND(limits.diameterStep, 0) >= 1 &&
           (limits.maxDiameter > 0 || isSpaceGiven(limits));
}

// The first option outside its set decides the code, so a request with several bad options reports
// just one. optionFlags is not checked here.
ResultCode CHECK_WHEEL_OPTIONS(const WHEEL_SELECTION_OPTIONS& options) {
    if (!isOneOf(options.casingOption, 0, 1, 2, 3, 4)) return CODE_WHEEL_OPTION_0_INVALID;
    if (!isOneOf(options.orientation, 0, 1)) return CODE_WHEEL_OPTION_1_INVALID;
    if (!isOneOf(options.optionCodeB, 0, 1, 2, 3, 4)) return CODE_WHEEL_OPTION_2_INVALID;
    if (!isOneOf(options.rotorTypeCode, 0, 1, 2, 3, 4, 6, 8, 10)) return CODE_WHEEL_OPTION_3_INVALID;
    if (!isOneOf(options.optionCodeA, 0, 1, 2, 5, 6)) return CODE_WHEEL_OPTION_4_INVALID;
    if (!isOneOf(options.driveCode, 0, 1, 2)) return CODE_WHEEL_OPTION_5_INVALID;
    if (!isOneOf(options.optionCodeC, 0, 1)) return CODE_WHEEL_OPTION_6_INVALID;
    return CODE_OK;
}

ResultCode checkRequest(const WheelSelectionRequest& request) {
    if (!areLimitsUsable(request.limits)) return CODE_WHEEL_SIZE_LIMITS_MISSING;
    const ResultCode code = CHECK_WHEEL_OPTIONS(request.options);
    return code != CODE_OK ? code : checkFlows(request.inputs.exhaustMassFlow, request.inputs.supplyMassFlow);
}

/// What every wheel of the run is rated with.
WHEEL_INPUTS airInputsOf(const WheelSelectionRequest& request) {
    const WHEEL_SELECTION_INPUTS& air = request.inputs;
    // The pressure difference comes from the limits, not from the air inputs. The rotor's own
    // fields stay unset until wheelInputsOf fills them in.
    return {.exhaustMassFlow = air.exhaustMassFlow,
            .exhaustInletPressure = air.exhaustInletPressure,
            .exhaustInletTemperature = air.exhaustInletTemperature,
            .exhaustInletWaterContent = air.exhaustInletWaterContent,
            .supplyMassFlow = air.supplyMassFlow,
            .supplyInletPressure = air.supplyInletPressure,
            .supplyInletTemperature = air.supplyInletTemperature,
            .supplyInletWaterContent = air.supplyInletWaterContent,
            .pressureDifference = request.limits.pressureDifference,
            .airPressure = air.airPressure,
            .blockedFacePercent = 1,
            .balanceOnExhaustFlow = air.balanceOnExhaustFlow};
}

WHEEL_INPUTS wheelInputsOf(const WheelCandidate& candidate, const WheelSelectionRequest& request) {
    WHEEL_INPUTS inputs = airInputsOf(request);
    inputs.rotorMaterialCode = candidate.materialCode;
    inputs.rotorDiameter = candidate.diameter / 1000;
    inputs.rotorSpeed = rotorSpeedOf(candidate.materialCode);
    // The well height is a whole number, so the divisor must not be an integer: 16 gives 0.0016
    // here, but 16 / 10000 in integers would give 0.
    inputs.wellHeight = candidate.wellHeight / 10000.0_d;
    inputs.rotorDepth = 0.2_s;
    inputs.wheelConstructionCode = candidate.family.wheelConstructionCode;
    inputs.blockedFaceCode = candidate.family.blockedFaceCode;
    return inputs;
}

/// Inlet air that holds more water than air can is refused by every wheel, each as it would be after its rating.
void RUN_WHEEL_FAMILY(std::string& list, const WheelFamily& family, const WheelSelectionRequest& request,
                      bool isAirOversaturated, CALL_STATE& call) {
    const WheelFlags flags = {storeInt16(request.options.optionCodeB), 0};
    const std::vector<int> wellHeights = LIST_WELL_HEIGHTS(request.wellHeightList);
    const std::vector<Real> diameters = listDiameters(family, request.limits);
    // The nesting fixes the order of the list: well height changes fastest, then diameter, then
    // material.
    for (const WHEEL_MATERIAL_CODE material : listMaterialCodes(request.materialCodeList)) {
        for (const Real diameter : diameters) {
            for (const int wellHeight : wellHeights) {
                const WheelCandidate candidate = {family, material, diameter, wellHeight};
                // A candidate dropped here costs no rating and leaves no entry.
                if (!isWorthRating(candidate)) continue;
                const WHEEL_INPUTS inputs = wheelInputsOf(candidate, request);
                // In oversaturated air rateWheel is not called; the results then carry only the
                // refusal code, and the candidate still goes on to the list.
                const WHEEL_RESULTS rating = isAirOversaturated
                                                 ? WHEEL_RESULTS{.resultCode = refusalInOversaturatedAir(inputs)}
                                                 : rateWheel(inputs, flags, call).results;
                APPEND_WHEEL_SELECTION_ENTRIES(list, candidate, rating, request, call);
            }
        }
    }
}

}  // namespace

std::string selectWheels(const WheelSelectionRequest& request, CALL_STATE& call) {
    if (const ResultCode code = checkRequest(request); code != CODE_OK) return refusedSelection(code);

    // The inlet air is the same for all candidates, so one test before the loop serves the whole
    // run.
    const bool isAirOversaturated = holdsMoreWaterThanAirCan(airInputsOf(request));
    std::string list;
    for (const FamilySearch& search : chooseWheelFamilies(request.options, request.familyCodeList)) {
        // Each family gets its own copy, so the options of one search do not carry over into the
        // next.
        WheelSelectionRequest familyRequest = request;
        familyRequest.options = search.options;
        RUN_WHEEL_FAMILY(list, search.family, familyRequest, isAirOversaturated, call);
    }
    return list;
}

}  // namespace quendo
