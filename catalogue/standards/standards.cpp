// Standard data: the single series is weighed from its technical row, the double series by its price model.
#include "catalogue/standards/standards.hpp"

#include <string>

#include "frame/maths.hpp"
#include "frame/model_rows.hpp"
#include "frame/number_text.hpp"
#include "frame/result_codes.hpp"
#include "frame/text.hpp"
#include "plate/double/product_code.hpp"
#include "plate/modules.hpp"
#include "pricing/plate/double/price.hpp"

namespace quendo {
namespace {

// Turns an order code into the weight, length and plate size of its exchanger. The second
// character of a short code picks the path: the single series is parsed into a model key, looked
// up and weighed here, while the double series takes its mass from the price model. Whole product
// codes join the double path with more price inputs. Refusals go through refuse, which also
// records them in the call state.
constexpr int longestSingleSeriesCode = 30;
// These two stand in for real figures in the host's array: notStated for both limits of the single
// series, unlimited for the open limit of the double series.
constexpr Real notStated = -9999;
constexpr Real unlimited = 999999;

struct SINGLE_SERIES_CODE {
    std::string modelKey;
    Real length;  // mm
};

STANDARDS_RESULTS refuse(ResultCode code, CALL_STATE& call) { return REPORT_ERROR<STANDARDS_RESULTS>(code, call); }

/// Every series is looked up as the K model of its size and spacing.
SINGLE_SERIES_CODE PARSE_ORDER_CODE(std::string_view code) {
    const std::size_t lastDash = code.rfind('-');
    // Positions count from 1, as MID does. In "KE0600-1200-027" the last dash is at 12, so the
    // length is the four characters from 8, "1200", and the size the four from 3, "0600".
    const int dashPosition = lastDash == std::string_view::npos ? 0 : static_cast<int>(lastDash) + 1;
    const std::string_view size = MID(code, 3, 4);
    std::string modelKey = "K";
    modelKey.append(size).append("/").append(spacingTextOf(RIGHT(code, 3)));
    // The three sizes named here have their rows under "/C"; any other size is looked up under
    // "/E".
    modelKey.append(isOneOf(size, "0200", "0300", "0415") ? "/C" : "/E");
    return {modelKey, VAL(MID(code, dashPosition - 4, 4))};
}

Real singleSeriesWeight(const TECH_ROW& row, Real length) {
    const Real moduleCount = COUNT_WHOLE_MODULES(length, row.maxModuleLength);
    // This return also keeps the division by moduleCount below from dividing by zero.
    if (moduleCount == 0) return 0;

    const auto inMetres = [](Extended millimetres) { return Real(0.001_s * millimetres); };
    // Each module loses the allowance at both of its ends, hence the factor 2.
    const Real platesLength = inMetres(length - moduleCount * 2 * row.moduleEndAllowance);
    // One pair takes up a cold gap, a hot gap and two plate thicknesses.
    const Extended pairPitch =
        inMetres(row.coldPlateSpacing) + inMetres(row.hotPlateSpacing) + 2 * inMetres(row.plateThickness);
    // Pairs are rounded down within a module, not over the whole pack. With 2 modules, 1.15 m of
    // plates and a pitch of 0.02 m, a module holds 28.75, so 28, and the pack 56 rather than 57.
    const Real platePairs = INT(platesLength / moduleCount / pairPitch) * moduleCount;
    Real weight = row.plateMass * (platePairs * 2) + moduleCount * row.moduleFrameMass;
    // Above 1399 mm half a frame mass is added once, whatever the number of modules.
    if (length > 1399) weight += row.moduleFrameMass / 2;
    return weight;
}

STANDARDS_RESULTS singleSeriesStandards(std::string_view code, CALL_STATE& call) {
    if (LEN(code) > longestSingleSeriesCode) return refuse(CODE_EXCHANGER_NOT_FOUND, call);
    const SINGLE_SERIES_CODE parsed = PARSE_ORDER_CODE(code);
    const std::optional<TECH_ROW> row = findSingleSeriesRow(parsed.modelKey);
    if (!row) return refuse(CODE_EXCHANGER_NOT_FOUND, call);

    const Real weight = singleSeriesWeight(*row, parsed.length);
    const Real plateSize = VAL(MID(parsed.modelKey, 2, 4));
    // A weight that is not finite changes only the code; the other fields are still filled in. A
    // weight of 0, from a length without a whole module, counts as CODE_OK.
    return {.resultCode = isFinite(weight) ? CODE_OK : CODE_INTERNAL_ERROR,
            .openLimit = notStated,
            .maxPackLength = notStated,
            .weight = weight,
            .lengthMm = parsed.length,
            .plateSize = {plateSize, plateSize}};
}

/// There are one or two of these exchangers, with the usual modules: the price model refuses only a pack without room
/// for plates.
STANDARDS_RESULTS doubleSeriesStandards(const DOUBLE_SERIES_CODE& code, char variantLetter, Real lengthMm,
                                        const DOUBLE_PRICE_INPUTS& inputs, CALL_STATE& call) {
    const int plateSize = storeInt16(code.plateSize);
    // The size is checked before the price model runs, so a wrong size gets its own code and not
    // the one for an unavailable combination.
    if (!isStandardDoubleSize(plateSize)) return refuse(CODE_PLATE_SIZE_INVALID, call);
    const std::string key = code.modelKey + '/' + variantLetter;
    const std::optional<plateprice::PRICE_SUMMARY> price = plateprice::CALC_DOUBLE_PLATE_PRICE(inputs, key, call);
    if (!price) return refuse(CODE_COMBINATION_NOT_AVAILABLE, call);
    return {.resultCode = CODE_OK,
            .openLimit = unlimited,
            .maxPackLength = code.maxPackLength,
            .weight = price->exchangerMass,
            .lengthMm = lengthMm,
            .plateSize = {plateSize, plateSize}};
}

STANDARDS_RESULTS GET_DOUBLE_STANDARDS(std::string_view text, CALL_STATE& call) {
    const std::optional<DOUBLE_SERIES_CODE> code = readDoubleSeriesCode(text);
    if (!code) return refuse(CODE_PRODUCT_CODE_LENGTH_INVALID, call);
    // A short code states no dampers or extras, so the price inputs keep their defaults for these.
    // The length goes from mm to m: 1200 becomes 1.2.
    const DOUBLE_PRICE_INPUTS inputs = {
        .plateMaterialCode = code->plateMaterialCode, .packLength = code->lengthMm / 1000, .exchangerCount = 1};
    return doubleSeriesStandards(*code, code->materialLetter, code->lengthMm, inputs, call);
}

}  // namespace

STANDARDS_RESULTS standardsOfShortCode(std::string_view code, CALL_STATE& call) {
    // Trimming must come first, because the test below counts from the first character:
    // "K2E1200-1200-027" has "2" in second place, "KE0600-1200-027" has "E".
    code = TRIM(code);
    return MID(code, 2, 1) == "2" ? GET_DOUBLE_STANDARDS(code, call) : singleSeriesStandards(code, call);
}

STANDARDS_RESULTS standardsOfProductCode(std::string_view code, CALL_STATE& call) {
    const std::optional<PRODUCT_CODE> product = readProductCode(code);
    if (!product) return refuse(CODE_PRODUCT_CODE_LENGTH_INVALID, call);
    const DOUBLE_PRICE_INPUTS inputs = {
        .variantCode = product->variantCode,
        .packLength = product->totalLengthMm / 1000,
        .damperHeight = product->damperHeight,
        .damperCode = product->damperCode,
        .exchangerCount = product->exchangerCount,
        .paintedFramework = product->paintedFramework,
        .individuellTestedTightnessIncTestReport = product->individuellTestedTightnessIncTestReport,
        .closedPlateCuttingEdges = product->closedPlateCuttingEdges};
    // The variant letter is fixed to 'E' here, whereas a short code brings its own.
    return doubleSeriesStandards(product->series, 'E', product->totalLengthMm, inputs, call);
}

}  // namespace quendo
