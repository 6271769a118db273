// Fits pack and damper into the length that a host has, and runs the core at the design and the rating point.
#include "plate/single_series.hpp"

#include <optional>

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/net_efficiency.hpp"
#include "frame/result_codes.hpp"
#include "plate/case_record.hpp"
#include "plate/conservation.hpp"
#include "plate/damper.hpp"
#include "plate/modules.hpp"
#include "plate/pack.hpp"
#include "plate/plate_core.hpp"
#include "plate/rating_point.hpp"

namespace quendo {
namespace {

// A damper has settled when it changes by no more than this share of the pack.
constexpr Real ratingDamperTolerance = 0.052_s;
constexpr Real selectionDamperTolerance = 0.05_s;

struct Request {
    const TECH_ROW& row;
    const PLATE_INPUTS& inputs;
    CASE_RECORD plateCase;  // of the whole length
    Real longestModule;     // mm
    Real damperTolerance;
};

/// The inputs with the pack that a damper of this height leaves; nothing when that holds no plate pair.
std::optional<PLATE_INPUTS> packBeside(const Request& request, Real damperHeight) {
    const Real length = request.plateCase.packLengthMm - damperHeight;
    PLATE_INPUTS inputs = request.inputs;
    inputs.packLength = length / 1000;
    inputs.moduleCount = SPLIT_LENGTH_INTO_MODULES(length, request.row.minModuleLength, request.longestModule,
                                                   asksForEvenModuleCount(request.plateCase.damperCode))
                             .moduleCount;
    if (!(stackPlates(request.row, BUILD_CASE_RECORD(request.row.modelKey, inputs)).platePairs >= 1)) {
        return std::nullopt;
    }
    return inputs;
}

/// The cell model is used where conduction along the plates changes a dry efficiency by more than 0.02.
bool needsCellModel(const Request& request, const PLATE_INPUTS& pack) {
    if (isCounterflow(request.row)) return true;
    if (isSeriesN(request.row) || request.plateCase.exchangerCount == 3) return false;

    PLATE_INPUTS trial = withDryAir(pack);
    trial.correctionPercent = 0;
    trial.cellModel = 1;
    const PLATE_RESULTS with = CALC_PLATE_EXCHANGER(request.row, trial);
    trial.cellModel = 0;
    const PLATE_RESULTS without = CALC_PLATE_EXCHANGER(request.row, trial);
    return ABS(with.hotEfficiency - without.hotEfficiency) > 0.02 ||
           ABS(with.coldEfficiency - without.coldEfficiency) > 0.02;
}

PLATE_RESULTS rateDesignPoint(const Request& request, PLATE_INPUTS pack) {
    pack.cellModel = needsCellModel(request, pack) ? 1 : 0;
    return CALC_PLATE_EXCHANGER(request.row, pack);
}

/// The damper that passes the whole cold flow at the pressure loss of the pack.
std::optional<Real> damperHeightFor(const Request& request, const DamperType& damper, const PLATE_RESULTS& design) {
    Real plateWidth = plateSizeOf(request.row);
    if (isSeriesN(request.row)) plateWidth = 220;
    if (isCounterflow(request.row)) plateWidth = 200;
    const PlateInlet& cold = request.plateCase.inlet.cold;
    const Real pressureLoss = request.inputs.coldStaticPressure - design.coldOutletPressure;
    return CALC_DAMPER_HEIGHT(damper, plateWidth,
                              {cold.volumeFlow, pressureLoss, cold.temperature, request.plateCase.inletAirPressure});
}

struct SettledDamper {
    Real height;     // mm
    Real cellModel;  // as it was decided for the last guess
};

/// A higher damper leaves a shorter pack, whose higher loss asks for a lower damper: guesses settle or alternate.
std::optional<SettledDamper> settleDamper(const Request& request, const DamperType& damper) {
    // The small J and N plates need three or four rounds, each as dear as a hundred of a cross-flow pack.
    const int maxRounds = isCounterflow(request.row) || isSeriesN(request.row) ? 8 : 100;
    Real guess = 0.25 * request.plateCase.packLengthMm;
    Real previousGuess = 0;
    for (int round = 0; round < maxRounds; ++round) {
        const std::optional<PLATE_INPUTS> pack = packBeside(request, guess);
        if (!pack) return std::nullopt;
        const PLATE_RESULTS design = rateDesignPoint(request, *pack);
        const std::optional<Real> height = damperHeightFor(request, damper, design);
        if (!height) return std::nullopt;
        if (isNan(*height)) throw CalculationFailure{CODE_INTERNAL_ERROR};

        const Real cellModel = design.inputsEcho.cellModel;
        if (ABS(guess - *height) / (1000 * pack->packLength) <= request.damperTolerance) return {{*height, cellModel}};
        if (*height == previousGuess) return {{roundedDamperHeight((previousGuess + guess) / 2), cellModel}};
        previousGuess = guess;
        guess = *height;
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

/// Nothing where no damper is made for the model, or where it leaves no room for a pack.
std::optional<PLATE_RESULTS> rateBesideDamper(const Request& request, const DamperType& damper) {
    const std::optional<SettledDamper> settled = settleDamper(request, damper);
    if (!settled) return std::nullopt;
    std::optional<PLATE_INPUTS> pack = packBeside(request, settled->height);
    if (!pack) return std::nullopt;

    pack->cellModel = settled->cellModel;
    PLATE_RESULTS results = CALC_PLATE_EXCHANGER(request.row, *pack);
    results.damperHeight = settled->height / 1000;
    return results;
}

/// Adds the figures at the rating point: dry air of 25 and 5 °C, and for the class equal flows.
PLATE_RESULTS withRatingFigures(const Request& request, PLATE_RESULTS results) {
    PLATE_INPUTS inputs = atRatingPoint(results.inputsEcho);
    PLATE_RESULTS rating = CALC_PLATE_EXCHANGER(request.row, inputs);
    results.ratingHotEfficiency = rating.hotEfficiency;
    results.ratingColdEfficiency = rating.coldEfficiency;

    if (inputs.hotFlow != inputs.coldFlow) {
        inputs = withEqualFlows(inputs, request.inputs.balanceSide);
        rating = CALC_PLATE_EXCHANGER(request.row, inputs);
    }
    const Real density = CALC_HUMID_AIR_DENSITY(inputs.inletAirPressure, 0, inputs.hotInletTemperature);
    const RecoveryDuty duty{.volumeFlow = 3600 * inputs.hotFlow / density,
                            .temperature = inputs.hotInletTemperature,
                            .efficiency = rating.hotEfficiency,
                            .supplyPressureLoss = inputs.coldStaticPressure - rating.coldOutletPressure,
                            .exhaustPressureLoss = inputs.hotStaticPressure - rating.hotOutletPressure,
                            .heatFlow = rating.coldHeatFlow / 1000,
                            .airPressure = inputs.inletAirPressure};
    results.efficiencyClass = CALC_EFFICIENCY_CLASS(duty);
    results.netEfficiencyPercent = ABS(CALC_NET_EFFICIENCY(duty));
    results.ratingEfficiency = rating.hotEfficiency;
    return results;
}

bool isExchangerCountOffered(const Request& request) {
    const int count = request.plateCase.exchangerCount;
    return count == 1 || (isOneOf(count, 2, 3) && !isSeriesN(request.row));
}

/// Whether the pressure difference presses the plates of one side together.
bool hasClosedChannels(const Request& request) {
    const HotAndCold<> spacing = stackPlates(request.row, request.plateCase).spacing;
    return spacing.hot <= 0 || spacing.cold <= 0;
}

PLATE_RESULTS rate(const Request& request, CALL_STATE& call) {
    const auto refuse = [&call](ResultCode code) { return REPORT_ERROR<PLATE_RESULTS>(code, call); };
    const ResultCode flowCode = checkFlows(request.inputs.hotFlow, request.inputs.coldFlow);
    if (flowCode != CODE_OK) return refuse(flowCode);
    const std::optional<PLATE_INPUTS> wholePack = packBeside(request, 0);
    if (!isExchangerCountOffered(request) || !wholePack) return refuse(CODE_COMBINATION_NOT_AVAILABLE);
    if (hasClosedChannels(request)) return refuse(CODE_INTERNAL_ERROR);

    const DamperType* damper = findDamperType(request.plateCase.damperCode);
    const std::optional<PLATE_RESULTS> design =
        damper ? rateBesideDamper(request, *damper) : rateDesignPoint(request, *wholePack);
    if (!design) return refuse(CODE_EXCHANGER_TOO_SMALL_FOR_DAMPER);

    PLATE_RESULTS results = withRatingFigures(request, *design);
    const Real balance = isCounterflow(request.row) || isSeriesN(request.row) ? marchingBalance : crossflowBalance;
    if (!hasFiniteFigures(results) || !conservesHeatAndWater(results, balance)) {
        results.resultCode = CODE_INTERNAL_ERROR;
    }
    return results;
}

PLATE_RESULTS rateModel(const PLATE_INPUTS& inputs, const TECH_ROW& row, std::string_view key, Real damperTolerance,
                        CALL_STATE& call) {
    const Request request{row, inputs, BUILD_CASE_RECORD(row.modelKey, inputs),
                          longestModuleOf(row, key, inputs.moduleLimitFlag), damperTolerance};
    return reportingFailure(call, [&] { return rate(request, call); });
}

}  // namespace

PLATE_RESULTS rateSingleSeries(const PLATE_INPUTS& inputs, const TECH_ROW& row, std::string_view key,
                               CALL_STATE& call) {
    return rateModel(inputs, row, key, ratingDamperTolerance, call);
}

PLATE_RESULTS CALC_PLATE_CANDIDATE(const PLATE_INPUTS& inputs, const TECH_ROW& row, CALL_STATE& call) {
    return rateModel(inputs, row, row.modelKey, selectionDamperTolerance, call);
}

}  // namespace quendo
