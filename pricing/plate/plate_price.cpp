// The one road of a plate price, and where the three kinds of request leave it.
#include "pricing/plate/plate_price.hpp"

#include <algorithm>
#include <bit>
#include <span>

#include "frame/model_keys.hpp"
#include "frame/result_codes.hpp"
#include "frame/text.hpp"
#include "plate/double/module_limits.hpp"
#include "pricing/lengths.hpp"
#include "pricing/net_price.hpp"
#include "pricing/plate/double/order_code.hpp"
#include "pricing/plate/double/price.hpp"
#include "pricing/plate/price_summary.hpp"
#include "pricing/plate/single/order_code.hpp"
#include "pricing/plate/single/price.hpp"

namespace quendo {
namespace {

using namespace plateprice;

PRICE_INPUTS inMillimetres(PRICE_INPUTS inputs) {
    for (Real* length : {&inputs.packLength, &inputs.damperHeight, &inputs.accessoryLength}) {
        *length = toMillimetres(*length);
    }
    return inputs;
}

constexpr Refusal notAvailable{CODE_COMBINATION_NOT_AVAILABLE};

enum class Prices { given, withheld };

/// What a series builds: the materials that its order code has a letter for, and that it prices as themselves, and
/// the numbers of exchangers in series. Selections price the three single-series packs that they rate, as one
/// exchanger's code and three times its price and mass.
struct BuiltRange {
    std::span<const Real> materials;
    std::span<const Real> exchangerCounts;
};
constexpr Real singleSeriesMaterials[] = {0, 1, 4};
constexpr Real singleSeriesCounts[] = {1, 2, 3};
constexpr Real doubleSeriesMaterials[] = {0, 1, 6, 7};
constexpr Real doubleSeriesCounts[] = {1, 2};
constexpr BuiltRange singleSeries = {singleSeriesMaterials, singleSeriesCounts};
constexpr BuiltRange doubleSeries = {doubleSeriesMaterials, doubleSeriesCounts};

bool isAmong(std::span<const Real> values, Real value) { return std::ranges::find(values, value) != values.end(); }

/// No exchanger is built of a material that has no letter, in a number that the series does not build, with a length
/// below 0, or with a damper that leaves no room for the pack; none is sold at a discount above 100 %. A length that
/// is not a number goes on to answer 51.
bool isOffered(const PRICE_INPUTS& inputs, const BuiltRange& range) {
    const bool hasPack = !(inputs.damperHeight < 0) && !(inputs.packLength <= inputs.damperHeight);
    const bool hasAccessory = inputs.accessoryCode == 0 || !(inputs.accessoryLength < 0);
    return isAmong(range.materials, inputs.plateMaterialCode) &&
           isAmong(range.exchangerCounts, inputs.exchangerCount) && hasPack && hasAccessory &&
           isGrantedDiscount(inputs.discountPercent);
}

Refusable<PlateQuote> quoteDouble(const PRICE_INPUTS& hostInputs, std::string_view key, Prices prices,
                                  CALL_STATE& call) {
    if (!isOffered(hostInputs, doubleSeries)) return notAvailable;
    const DOUBLE_PRICE_INPUTS inputs = BUILD_DOUBLE_PRICE_CASE_RECORD(inMillimetres(hostInputs));
    std::optional<PRICE_SUMMARY> summary = CALC_DOUBLE_PLATE_PRICE(inputs, key, call);
    if (!summary) return notAvailable;

    const OrderedModules modules = GET_DOUBLE_SIZE_CLASS_DIGIT(inputs, key, call);
    summary->moduleCount = modules.count;
    if (inputs.accessoryCode != 0) summary->accessory = CALC_DOUBLE_ACCESSORY_PRICE(inputs, key);
    if (prices == Prices::withheld) summary->pack = summary->damper = summary->accessory = {};
    return PlateQuote{WRITE_PRICE_RESULTS(std::bit_cast<PriceInputsEcho>(inputs), *summary, key),
                      BUILD_DOUBLE_PLATE_ORDER_CODE(inputs, key, modules.sizeClass)};
}

/// The price follows the model's own key; the list factors and the order code follow the key as the host wrote it.
Refusable<PlateQuote> quoteSingle(const PRICE_INPUTS& hostInputs, std::string_view hostKey, const SingleModel& model) {
    if (!isOffered(hostInputs, singleSeries)) return notAvailable;
    const PRICE_INPUTS inputs = inMillimetres(hostInputs);
    const SingleSeriesPrice price = CALC_SINGLE_SERIES_PRICE(inputs, model);
    return PlateQuote{WRITE_PRICE_RESULTS(std::bit_cast<PriceInputsEcho>(inputs), price.summary, hostKey),
                      BUILD_PLATE_ORDER_CODE(inputs, TRIM(hostKey), price.modules)};
}

}  // namespace

Refusable<PlateQuote> priceOfferedPlate(const PRICE_INPUTS& inputs, std::string_view key, CALL_STATE& call) {
    if (inputs.variantCode == 7 && (inputs.paintedFramework == 1 || inputs.closedPlateCuttingEdges == 1)) {
        return notAvailable;
    }
    if (inputs.constructionCode == 1 && contains(key, "K21200") && IS_DOUBLE_MODEL_KEY(key) && FIND_DOUBLE_MODEL(key)) {
        return notAvailable;
    }
    return priceCataloguePlate(inputs, key, call);
}

Refusable<PlateQuote> priceCataloguePlate(const PRICE_INPUTS& inputs, std::string_view key, CALL_STATE& call) {
    constexpr Refusal notFound{CODE_EXCHANGER_NOT_FOUND};
    if (IS_DOUBLE_MODEL_KEY(key)) {
        if (!FIND_DOUBLE_MODEL(key)) return notFound;
        return quoteDouble(inputs, key, Prices::given, call);
    }
    const std::optional<TECH_ROW> row = findSingleSeriesRow(searchKeyOf(key));
    const std::optional<PRICE_ROW_NUMBERS> priceRow = row ? FIND_PRICE_ROW(*row) : std::nullopt;
    if (!priceRow) return notFound;

    const TECH_DATA techData = BUILD_TECH_DATA(*row, longestModuleOf(*row, key, inputs.moduleLimitFlag));
    return quoteSingle(inputs, key, {row->modelKey, techData, *priceRow});
}

Refusable<PlateQuote> pricePlateComponent(const PRICE_INPUTS& inputs, std::string_view key, const TECH_DATA& techData,
                                          const PRICE_ROW_NUMBERS& priceRow, CALL_STATE& call) {
    if (IS_DOUBLE_MODEL_KEY(key)) {
        // Hosts know the models of spacing 1.9 by their prices of 0.
        return quoteDouble(inputs, key, contains(key, "/1.9/") ? Prices::withheld : Prices::given, call);
    }
    Refusable<PlateQuote> quote = quoteSingle(inputs, TRIM(key), {TRIM(key), techData, priceRow});
    if (quote.isRefused()) return quote;
    if (inputs.exchangerCount == 2) quote->orderCode.insert(0, "2x");  // hosts hold codes that begin "2x2X"
    return quote;
}

TECH_DATA BUILD_TECH_DATA(const TECH_ROW& row, Real maxModuleLength) {
    return {.plateThickness = row.plateThickness,
            .hotPlateSpacing = row.hotPlateSpacing,
            .coldPlateSpacing = row.coldPlateSpacing,
            .moduleEndAllowance = row.moduleEndAllowance,
            .minModuleLength = row.minModuleLength,
            .maxModuleLength = maxModuleLength,
            .plateMass = row.plateMass,
            .moduleFrameMass = row.moduleFrameMass};
}

}  // namespace quendo
