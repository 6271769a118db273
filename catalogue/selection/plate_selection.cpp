// Walks the catalogue and rates every plate exchanger that the request admits.
#include "catalogue/selection/plate_selection.hpp"

#include "catalogue/selection/plate_entry.hpp"
#include "catalogue/selection/selection_list.hpp"
#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/model_rows.hpp"
#include "frame/text.hpp"
#include "plate/case_record.hpp"
#include "plate/double/double_exchanger.hpp"
#include "plate/single_series.hpp"

namespace quendo {
namespace {

constexpr int stainlessSteel = 4;         // as `plateMaterialCode`; only the I series is made of it
constexpr int stainlessConstruction = 2;  // the one `constructionCode` of that series

/// The code that refuses the operating point for every model alike, or CODE_OK.
ResultCode BUILD_SELECTION_CASE(const PLATE_INPUTS& inputs) {
    const ResultCode code = checkInletAir(inputs);
    return code != CODE_OK ? code : checkFlows(inputs.hotFlow, inputs.coldFlow);
}

/// The other models can be rated by their key, but are not offered.
bool IS_SELECTABLE_MODEL(std::string_view key) {
    return !isOneOf(key, "K0300/1.2/A", "K0300/1.2/C", "K0300/1.6/A", "K0300/1.6/C") && !contains(key, "K21800/");
}

bool isSeriesAdmitted(std::string_view key, const PlateSelectionRequest& request) {
    const std::string_view filter = request.seriesFilter;
    const bool wantsStainless = storeInt16(request.options.plateMaterialCode) == stainlessSteel;
    if (IS_DOUBLE_MODEL_KEY(key)) return contains(filter, "K2") && !wantsStainless;

    const char series = key.front();
    if (!filter.ends_with(series) && !contains(filter, std::string{series, ','})) return false;
    if (series != 'I') return !wantsStainless;
    return wantsStainless && storeInt16(request.options.constructionCode) == stainlessConstruction;
}

bool isAdmitted(const TECH_ROW& row, const PlateSelectionRequest& request) {
    if (row.diagonal > request.limits.maxDiagonal) return false;
    return IS_SELECTABLE_MODEL(row.modelKey) && isSeriesAdmitted(row.modelKey, request);
}

PLATE_RESULTS rateCandidate(const TECH_ROW& row, const PLATE_INPUTS& inputs, CALL_STATE& call) {
    if (!IS_DOUBLE_MODEL_KEY(row.modelKey)) return CALC_PLATE_CANDIDATE(inputs, row, call);
    return CALC_DOUBLE_PLATE_EXCHANGER(inputs, PARSE_KEY_SIZE_SPACING(row.modelKey), call);
}

}  // namespace

std::string selectPlateExchangers(const PlateSelectionRequest& request, CALL_STATE& call) {
    if (const ResultCode code = BUILD_SELECTION_CASE(request.inputs); code != CODE_OK) return refusedSelection(code);

    std::string list;
    for (int id = firstTechnicalRowId; id <= lastTechnicalRowId; ++id) {
        const std::optional<TECH_ROW> row = technicalRowAt(id);
        if (!row || !isAdmitted(*row, request)) continue;
        APPEND_PLATE_SELECTION_ENTRY(list, *row, rateCandidate(*row, request.inputs, call), request, call);
    }
    return list;
}

}  // namespace quendo
