// Finds a key's model, has it rated and adds the frost limit.
#include "plate/plate_calculation.hpp"

#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/model_rows.hpp"
#include "frame/result_codes.hpp"
#include "frame/text.hpp"
#include "plate/case_record.hpp"
#include "plate/double/double_exchanger.hpp"
#include "plate/double/module_limits.hpp"
#include "plate/single_series.hpp"

namespace quendo {
namespace {

/// Where frost is near, adds the cold inlet temperature, in whole degrees, below which the plates ice up: their cold
/// corner is at −1 °C, and the hot air leaves at its dew point.
PLATE_RESULTS withFrostLimit(PLATE_RESULTS results) {
    if (!(results.inputsEcho.coldInletTemperature + results.hotOutletTemperature <= -2)) return results;

    const Real efficiency = results.hotEfficiency;
    const Real hotInlet = results.inputsEcho.hotInletTemperature;
    const Real freezing = -INT(ABS(((efficiency - 1) * hotInlet - 2) / (1 + efficiency)));
    const Real condensing = -INT(ABS(hotInlet - (hotInlet - results.limitTemperature) / efficiency));
    results.frostLimitTemperature = GET_SMALLER(freezing, condensing);
    const bool isRated = isOneOf(results.resultCode, CODE_OK, CODE_PRESSURE_LOSS_TOO_LOW);
    if (isRated && !isFinite(results.frostLimitTemperature)) results.resultCode = CODE_INTERNAL_ERROR;
    return results;
}

RatedModel rateSingleModel(const PLATE_INPUTS& inputs, std::string_view key, CALL_STATE& call) {
    if (const ResultCode code = checkInletAir(inputs); code != CODE_OK) {
        return {REPORT_ERROR<PLATE_RESULTS>(code, call), key};
    }
    const std::optional<TECH_ROW> row = findSingleSeriesRow(searchKeyOf(key));
    if (!row) return {REPORT_ERROR<PLATE_RESULTS>(CODE_EXCHANGER_NOT_FOUND, call), key};

    const PLATE_RESULTS results = withFrostLimit(rateSingleSeries(inputs, *row, key, call));
    const bool hasNoPack =
        isOneOf(results.resultCode, CODE_HOT_FLOW_TOO_LOW, CODE_COLD_FLOW_TOO_LOW, CODE_COMBINATION_NOT_AVAILABLE);
    return {results, hasNoPack ? key : TRIM(key)};
}

PLATE_RESULTS rateDoubleModel(const PLATE_INPUTS& inputs, std::string_view key, CALL_STATE& call) {
    if (!FIND_DOUBLE_MODEL(key)) return REPORT_ERROR<PLATE_RESULTS>(CODE_EXCHANGER_NOT_FOUND, call);
    return withFrostLimit(CALC_DOUBLE_PLATE_EXCHANGER(inputs, PARSE_KEY_SIZE_SPACING(key), call));
}

}  // namespace

RatedModel ratePlateModel(const PLATE_INPUTS& inputs, std::string_view key, CALL_STATE& call) {
    if (IS_DOUBLE_MODEL_KEY(key)) return {rateDoubleModel(inputs, key, call), key};
    return rateSingleModel(inputs, key, call);
}

}  // namespace quendo
