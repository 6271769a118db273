// From the costs of a double-series exchanger to its list prices.
#include "pricing/plate/double/price.hpp"

#include "frame/maths.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/plate/accessories.hpp"
#include "pricing/plate/double/costs.hpp"
#include "pricing/plate/double/geometry.hpp"
#include "pricing/plate/double/mass.hpp"
#include "pricing/plate/double/modules.hpp"
#include "pricing/plate/factors.hpp"
#include "pricing/plate/size_code.hpp"
#include "pricing/price_factors.hpp"

namespace quendo::plateprice {
namespace {

// Builds list prices up from costs. BUILD_DOUBLE_PRICE_CASE_RECORD first brings the host's lengths
// to metres, which the other steps expect. CALC_DOUBLE_PLATE_PRICE then refuses what cannot be
// built, measures the pack, marks up its costs, adds surcharges and attaches the mass. The
// accessory is priced on its own, from rates by size instead of from the parts costs.
constexpr Real marginFactor = 1 / (1 - 0.55_s);
constexpr Extended overheadFactor = 1.1_s;
constexpr Extended largeSizeFactor = 0.965_s;  // from plate size 1200 on
constexpr Extended variant7Factor = 1.07_s;
constexpr Extended shortModulesFactor = 1.14_s;

/// Once for an order of size class 1, whatever its number of exchangers.
constexpr Extended smallSizeAmount = 0.2_s * 362 * conversionFactor * 11.2_s;

/// The packs of these models cost more. A part of a key finds its model too.
constexpr Extended listedModelFactor = 1.05_s;
// The semicolons keep a key from matching across the border of two neighbouring entries.
constexpr std::string_view DOUBLE_K2_SURCHARGE_LIST =
    "K20600/2.2/E;"
    "K20750/2.1/E;"
    "K20850/2.1/E;"
    "K20850/2.2/E;"
    "K21000/2.7/E;"
    "K21200/2.7/E;"
    "K21200/2.8/E;"
    "K22000/4.3/E;"
    "K22000/4.8/E;"
    "K22250/5.5/E";

/// The cost prices of all exchangers.
struct CostPrices {
    Real packPart, damperPart;
};

CostPrices costPricesOf(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    const DoubleCosts costs = doubleCostsOf(inputs, pack);
    // A cost of 1000 for one exchanger becomes 1000 × 2.2222 × 0.105263 × 1.1 = 257.31, before the
    // factors for size and variant.
    const Real wholePart = inputs.exchangerCount * marginFactor * conversionFactor * overheadFactor * costs.whole;
    const Real damperPart = costs.damper * inputs.exchangerCount * conversionFactor * marginFactor * overheadFactor;
    // The whole includes the damper, so it is taken out here; otherwise the summary would charge
    // for it twice.
    CostPrices prices = {wholePart - damperPart, damperPart};
    for (Real* part : {&prices.packPart, &prices.damperPart}) {
        if (pack.plateSize >= 1200) *part *= largeSizeFactor;
        if (inputs.variantCode == 7) *part *= variant7Factor;
    }
    return prices;
}

// A discount of 10 leaves 0.9 of the cost price. Rounding comes last, after the list factors.
Real netListPrice(Extended costPrice, Real discountPercent) {
    return ROUND(withListFactors((1 - discountPercent / 100) * costPrice), 0);
}

/// The gross price is rounded before the list factors and the net price after them, so without a discount the two
/// may differ by a unit.
Price packPriceOf(Real packPart, int sizeClass, Real discountPercent) {
    // The amount of 85.36 is rounded to 85 before it joins the pack. It goes through the list
    // factors, the discount and the later surcharges with it.
    const Real fixedAmount = sizeClass == 1 ? ROUND(smallSizeAmount, 0) : 0;
    return {withListFactors(ROUND(fixedAmount + packPart, 0)), netListPrice(fixedAmount + packPart, discountPercent)};
}

}  // namespace

DOUBLE_PRICE_INPUTS BUILD_DOUBLE_PRICE_CASE_RECORD(const PRICE_INPUTS& inputs) {
    // Lengths of 2400 become 2.4; codes, flags, count and discount are copied unchanged. Applying
    // this twice would shrink the lengths again.
    return {.plateMaterialCode = inputs.plateMaterialCode,
            .variantCode = inputs.variantCode,
            .constructionCode = inputs.constructionCode,
            .packLength = inputs.packLength / 1000,
            .damperHeight = inputs.damperHeight / 1000,
            .damperCode = inputs.damperCode,
            .accessoryLength = inputs.accessoryLength / 1000,
            .accessoryCode = inputs.accessoryCode,
            .accessoryAddOnFlag = inputs.accessoryAddOnFlag,
            .exchangerCount = inputs.exchangerCount,
            .paintedFramework = inputs.paintedFramework,
            .individuellTestedTightnessIncTestReport = inputs.individuellTestedTightnessIncTestReport,
            .closedPlateCuttingEdges = inputs.closedPlateCuttingEdges,
            .discountPercent = inputs.discountPercent,
            .moduleLimitFlag = inputs.moduleLimitFlag};
}

std::optional<PRICE_SUMMARY> CALC_DOUBLE_PLATE_PRICE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                                     CALL_STATE& call) {
    // Has to come first, because the size class and the thickness of the end sheets depend on it.
    // It is set anew for each key; "K21201" leaves it false and so is treated as four small
    // plates.
    call.gSize1200 = contains(key, "K21200");
    const ModuleChoice split = inputs.moduleLimitFlag == 1 ? CHECK_DOUBLE_MODULE_SPLIT(key, inputs.packLength, call)
                                                           : ModuleChoice::longModules;
    // Refuses before anything is measured: a split that is not available, and every exchanger
    // count other than 1 or 2.
    if (split == ModuleChoice::notAvailable || !isOneOf(inputs.exchangerCount, 1, 2)) return std::nullopt;

    const std::optional<DoublePack> pack = CALC_DOUBLE_PLATE_GEOMETRY(inputs, key, call);
    if (!pack) return std::nullopt;
    const CostPrices costPrices = costPricesOf(inputs, *pack);
    Price packPrice = packPriceOf(costPrices.packPart, pack->sizeClass, inputs.discountPercent);
    // Raises the pack only, gross and net alike; the damper's price stays as it is. A listed model
    // in short modules can get both surcharges, together about 1.05 × 1.14 = 1.197.
    if (contains(DOUBLE_K2_SURCHARGE_LIST, TRIM(key))) packPrice = packPrice * listedModelFactor;
    // Short modules cost more where they make more modules than the usual ones.
    if (split == ModuleChoice::shortModules && !fitsOneShortModule(key, inputs.packLength, call)) {
        packPrice = packPrice * shortModulesFactor;
    }
    return PRICE_SUMMARY{.pack = packPrice,
                         .damper = {ROUND(withListFactors(costPrices.damperPart), 0),
                                    netListPrice(costPrices.damperPart, inputs.discountPercent)},
                         .damperHeight = inputs.damperHeight,
                         .exchangerMass = doubleExchangerMass(inputs, key, *pack, call)};
}

Price CALC_DOUBLE_ACCESSORY_PRICE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key) {
    // The accessory calculation works in whole codes and millimetres, so the record's metres are
    // converted back.
    const Accessory accessory = {.code = ROUND(inputs.accessoryCode, 0),
                                 .length = toMillimetres(inputs.accessoryLength),
                                 .packLength = toMillimetres(inputs.packLength),
                                 .damperHeight = toMillimetres(inputs.damperHeight),
                                 .isPainted = inputs.paintedFramework == 1,
                                 .hasAddOn = inputs.accessoryAddOnFlag == 1};
    const Real amount = accessoryAmount(accessory, doubleAccessoryRates(tableSizeOf(sizeCodeOf(key))));
    // The amount is brought to whole units after discount and cost factor but before the list
    // factors; moving that rounding would change prices.
    const Price costPrice = inWholeUnits(discounted(amount, inputs.discountPercent) * costFactorOf(seriesOf(key)));
    return Price{withListFactors(costPrice.gross), withListFactors(costPrice.net)} * accessoryListFactor;
}

}  // namespace quendo::plateprice
