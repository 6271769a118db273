// From the summary to the results: the rounding, and the list factors of the single series.
#include "pricing/plate/price_summary.hpp"

#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/number_text.hpp"
#include "frame/result_codes.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "pricing/net_price.hpp"
#include "pricing/plate/factors.hpp"
#include "pricing/plate/size_code.hpp"
#include "pricing/price_factors.hpp"

namespace quendo::plateprice {
namespace {

// Turns the pack, damper and accessory prices of either series into the result record. Prices are
// first brought to whole units; for a key outside the double series they then pass through the
// list factors, with a rounding after each one. Only then is each net price held against its final
// gross price, and masses are rounded on their own. The order matters, because each factor works
// on an already rounded number.
constexpr Extended seriesMListFactor = 1.3_s;

struct PackFactor {
    int size;
    Real factor;
};
constexpr PackFactor seriesKPackFactors[] = {
    {415, 1.1_s},    //
    {425, 1.1_s},    //
    {750, 1.15_s},   //
    {800, 1.15_s},   //
    {1000, 1.15_s},  //
    {1500, 1.15_s},  //
    {1600, 1.15_s},  //
    {2000, 1.15_s},  //
    {2250, 1.15_s},  //
    {3000, 1.15_s},
};

// Gross and net are rounded separately, so their ratio can drift from the discount: 101 and 91 at
// a factor of 1.3 become 131 and 118.
Price SCALE_PRICES(const Price& price, Real factor) {
    return {ROUND(factor * price.gross, 0), ROUND(factor * price.net, 0)};
}

/// The price list rounds after every factor.
PRICE_SUMMARY atListPrices(PRICE_SUMMARY summary, std::string_view key) {
    const char series = seriesOf(key);
    for (Price* price : {&summary.pack, &summary.damper, &summary.accessory}) {
        *price = {ROUND(withListFactors(price->gross), 0), ROUND(withListFactors(price->net), 0)};
        // An M accessory gets this factor and the accessory factor below: 1000 becomes 1300, then
        // 1690.
        if (series == 'M') *price = SCALE_PRICES(*price, seriesMListFactor);
    }
    summary.accessory = SCALE_PRICES(summary.accessory, accessoryListFactor);

    // A size without a row leaves the pack price as it is. A K pack of size 800 goes from 1000 to
    // 1150.
    const PackFactor* packFactor = findRowBy(seriesKPackFactors, &PackFactor::size, tableSizeOf(singleSizeCode(key)));
    if (packFactor && isOneOf(series, 'K', 'k')) summary.pack = SCALE_PRICES(summary.pack, packFactor->factor);
    return summary;
}

}  // namespace

Price inWholeUnits(const Price& price) {
    return {roundedAsFormatted(price.gross, "#######"), roundedAsFormatted(price.net, "#######")};
}

PRICE_RESULTS WRITE_PRICE_RESULTS(const PriceInputsEcho& inputsEcho, PRICE_SUMMARY summary, std::string_view key) {
    for (Price* price : {&summary.pack, &summary.damper, &summary.accessory}) *price = inWholeUnits(*price);
    if (!IS_DOUBLE_MODEL_KEY(key)) summary = atListPrices(summary, TRIM(key));
    for (Price* price : {&summary.pack, &summary.damper, &summary.accessory}) {
        // This follows the list factors because they round net and gross apart.
        price->net = withinListPrice(price->net, price->gross);
    }

    // The spare elements are not named here and so start at zero.
    PRICE_RESULTS results = {.resultCode = CODE_OK,
                             .inputsEcho = inputsEcho,
                             .accessoryMass = roundedAsFormatted(summary.accessoryMass, "####.#"),
                             .packPrice = summary.pack.gross,
                             .damperPrice = summary.damper.gross,
                             .accessoryPrice = summary.accessory.gross,
                             .packPriceNet = summary.pack.net,
                             .damperPriceNet = summary.damper.net,
                             .accessoryPriceNet = summary.accessory.net,
                             .damperHeight = summary.damperHeight,
                             .moduleCount = summary.moduleCount,
                             .exchangerMass = roundedAsFormatted(summary.exchangerMass, "####.#")};
    // Only the result code changes; the figures stay in the record as they were worked out.
    if (!hasFiniteFigures(results)) results.resultCode = CODE_INTERNAL_ERROR;
    return results;
}

}  // namespace quendo::plateprice
