// Holds a rated plate exchanger against the limits, prices it and writes its entry.
#include "catalogue/selection/plate_entry.hpp"

#include "catalogue/selection/selection_list.hpp"
#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/text.hpp"
#include "pricing/plate/plate_price.hpp"

namespace quendo {
namespace {

// Carries one rated plate exchanger from its result code to at most one entry in the list. Ratings
// that failed become a short entry with the code, and those outside the limits vanish without one.
// Only a candidate within the limits is priced, with inputs drawn from the rating, the request and
// the model key. The price is then held against its own limit, and the full entry is written last,
// so a candidate dropped on the way leaves no half-written text behind.
bool CHECK_PLATE_SELECTION_LIMITS(const PLATE_RESULTS& rating, const PlateSelectionRequest& request) {
    const PLATE_SELECTION_LIMITS& limits = request.limits;
    const auto isLossWithin = [&](Real outletPressure, Real staticPressure) {
        // The sign is dropped, so an outlet of 100 against a static pressure of 250 is a loss of
        // 150. Both bounds are inclusive.
        const Real loss = ABS(outletPressure - staticPressure);
        return loss >= limits.minPressureLoss && loss <= limits.maxPressureLoss;
    };
    // One side alone answers for the efficiency, while the pressure loss must hold on both. The
    // rating gives a fraction and the limit is a percentage, so 0.75 meets a limit of 75.
    const Real efficiency = request.limitsHotSide ? rating.hotEfficiency : rating.coldEfficiency;
    return isLossWithin(rating.hotOutletPressure, rating.inputsEcho.hotStaticPressure) &&
           isLossWithin(rating.coldOutletPressure, rating.inputsEcho.coldStaticPressure) &&
           100 * efficiency >= limits.minEfficiencyPercent;
}

/// The price knows one kind of damper, with an odd or an even module count.
Real pricedDamperCode(Real damperCode) {
    // 1001 becomes 1 and 1011 becomes 11. A code in neither group, such as 0 for no damper, passes
    // through unchanged.
    if (isOneOf(damperCode, 101, 1001, 1101)) return 1;
    if (isOneOf(damperCode, 111, 1011, 1111)) return 11;
    return damperCode;
}

PRICE_INPUTS BUILD_PLATE_PRICE_INPUTS(std::string_view key, const PLATE_RESULTS& rating,
                                      const PlateSelectionRequest& request) {
    const PLATE_INPUTS& inputs = request.inputs;
    // The slash belongs to the search, so that only the complete size number matches. For other
    // sizes the price gets 0 instead of the requested flag.
    const bool hasShortModules = contains(key, "K0600/") || contains(key, "K0850/");
    // A damper height goes to the price only with a damper code above 0, whatever height the
    // rating holds. The pack length is used twice, for the pack and for the accessory.
    return {.plateMaterialCode = request.options.plateMaterialCode,
            .variantCode = request.options.variantCode,
            .constructionCode = request.options.constructionCode,
            .packLength = inputs.packLength,
            .damperHeight = inputs.damperCode > 0 ? rating.damperHeight : Real(0),
            .damperCode = pricedDamperCode(inputs.damperCode),
            .accessoryLength = inputs.packLength,
            .exchangerCount = inputs.exchangerCount,
            .moduleLimitFlag = hasShortModules ? inputs.moduleLimitFlag : Real(0)};
}

Refusable<PlateQuote> PRICE_PLATE_CANDIDATE(const TECH_ROW& row, const PLATE_RESULTS& rating,
                                            const PlateSelectionRequest& request, CALL_STATE& call) {
    if (!isFinite(request.options.variantCode) || !isFinite(request.options.constructionCode)) {
        return Refusal{CODE_INTERNAL_ERROR};  // the order code would print them
    }
    const std::string_view key = row.modelKey;
    // A double model gets a default row, which still fills the optional, so the check below
    // refuses only a single model whose price row is not found.
    const std::optional<PRICE_ROW_NUMBERS> priceRow =
        IS_DOUBLE_MODEL_KEY(key) ? PRICE_ROW_NUMBERS{} : FIND_PRICE_ROW(row);  // the double series reads none
    if (!priceRow) return Refusal{CODE_EXCHANGER_NOT_FOUND};

    // The module length takes the flag as requested, not the one that BUILD_PLATE_PRICE_INPUTS
    // sets to 0 for most sizes.
    const TECH_DATA techData = BUILD_TECH_DATA(row, longestModuleOf(row, key, request.inputs.moduleLimitFlag));
    return pricePlateComponent(BUILD_PLATE_PRICE_INPUTS(key, rating, request), key, techData, *priceRow, call);
}

// The separator goes before each figure, so the entry's name must already be in the list.
void appendFigures(std::string& list, std::initializer_list<Real> figures) {
    for (const Real figure : figures) (list += ';') += STR(figure);
}

// Fields are known by their position alone: 25 figures, the price, then 2 more figures. A field
// added or removed shifts those behind it and changes the count in longestPlateEntryTail.
void appendKeptEntry(std::string& list, const PLATE_RESULTS& rating, const PlateQuote& quote) {
    const PRICE_RESULTS& price = quote.results;
    beginSelectionEntry(list, quote.orderCode, rating.resultCode);
    appendFigures(
        list, {rating.hotFlow, rating.hotOutletPressure, rating.hotOutletTemperature, rating.hotOutletWaterContent});
    appendFigures(list, {rating.coldFlow, rating.coldOutletPressure, rating.coldOutletTemperature,
                         rating.coldOutletWaterContent});
    appendFigures(list, {rating.coldHeatFlow, rating.hotHeatFlow, rating.condensateFlow, rating.hotEfficiency,
                         rating.coldEfficiency, rating.limitTemperature, rating.damperHeight, price.exchangerMass});
    appendFigures(
        list, {rating.hotChannelVelocity, rating.coldChannelVelocity, rating.hotFaceVelocity, rating.coldFaceVelocity});
    appendFigures(list, {rating.ratingHotEfficiency, rating.ratingColdEfficiency, rating.hotOutletPressureCorrected,
                         rating.coldOutletPressureCorrected, rating.efficiencyClass});
    (list += ';') += FORMAT(price.damperPrice + price.packPrice + price.accessoryPrice, "####");
    appendFigures(list, {rating.netEfficiencyPercent, rating.ratingEfficiency});
}

}  // namespace

void APPEND_PLATE_SELECTION_ENTRY(std::string& list, const TECH_ROW& row, const PLATE_RESULTS& rating,
                                  const PlateSelectionRequest& request, CALL_STATE& call) {
    if (rating.resultCode == CODE_PLATE_NOT_CONVERGED) return;  // also: the double series has no such spacing
    // A loss that is too low is only a warning here: the candidate goes on, and its code is
    // written after the order code if it is kept.
    if (!isOneOf(rating.resultCode, CODE_OK, CODE_PRESSURE_LOSS_TOO_LOW)) {
        return appendFailedSelectionEntry(list, row.modelKey, rating.resultCode);
    }
    // This stands before the pricing, so that a candidate outside the limits cannot leave a
    // pricing failure in the list.
    if (!CHECK_PLATE_SELECTION_LIMITS(rating, request)) return;

    const Refusable<PlateQuote> quote = PRICE_PLATE_CANDIDATE(row, rating, request, call);
    // Pricing can fail in two ways: a refusal, which has no results to read, and results that
    // carry their own code. The refusal must be ruled out first.
    if (quote.isRefused()) return appendFailedSelectionEntry(list, row.modelKey, quote.refusalCode());
    const PRICE_RESULTS& price = quote->results;
    if (price.resultCode != CODE_OK) return appendFailedSelectionEntry(list, row.modelKey, price.resultCode);
    // The limit leaves the damper out, although the listed price includes it.
    if (INT(price.accessoryPrice) + INT(price.packPrice) < request.limits.maxPrice) {
        // The comparison is strict, so a sum equal to maxPrice is dropped without an entry.
        appendKeptEntry(list, rating, *quote);
    }
}

}  // namespace quendo
