// A single-series exchanger is priced module by module from its price row. Lengths are in mm.
#include "pricing/plate/single/price.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "plate/modules.hpp"
#include "pricing/plate/accessories.hpp"
#include "pricing/plate/factors.hpp"
#include "pricing/plate/single/surcharges.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {
namespace {

/// The request as the price reads it.
struct PRICE_CASE_RECORD {
    // A copy of the request: the ten is taken off the damper code, and U, J and N have an
    // exchanger count of 1.
    PRICE_INPUTS inputs;
    // Also a copy, because the longest module may be cut to 300 mm for this request alone.
    SingleModel model;
    char series;
    Real plateSize;
    // Kept apart because the damper code no longer shows it once its ten is gone.
    bool evenModuleCount;
};

struct VariantFactors {
    std::string_view variant;
    Real seriesI, seriesV, otherSeries;
};
constexpr VariantFactors variantFactors[] = {
    {"1", 1.05_s, 1, 1.05_s},
    {"5", 1.04_s, 1.25_s, 1.25_s},
    {"7", 1.01_s, 1.07_s, 1.07_s},
};

/// Construction 1 builds the narrow K0300 models of variant A from modules of 300 mm.
bool hasShortModules(std::string_view key, Real constructionCode) {
    // The spacing is read from the seventh character on, just behind "K0300/", and has to be below
    // 3.
    return constructionCode == 1 && key.starts_with("K0300") && key.ends_with('A') && VAL(MID(key, 7, 3)) < 3;
}

PRICE_CASE_RECORD BUILD_PRICE_CASE_RECORD(const PRICE_INPUTS& inputs, const SingleModel& model) {
    PRICE_CASE_RECORD priceCase = {.inputs = inputs,
                                   .model = model,
                                   .series = seriesOf(model.key),
                                   .plateSize = VAL(singleSizeCode(model.key)),
                                   .evenModuleCount = inputs.damperCode > 10};
    // The flag has to be taken before this line. Code 11 becomes 1 with the flag set; code 10 is
    // not above 10 and stays as it is.
    if (priceCase.evenModuleCount) priceCase.inputs.damperCode -= 10;
    // These series are priced as one exchanger whatever number is asked for, so later steps must
    // read the count from this record and not from the request.
    if (isAmongSeries(priceCase.series, "UJN")) priceCase.inputs.exchangerCount = 1;
    if (hasShortModules(model.key, inputs.constructionCode)) priceCase.model.techData.maxModuleLength = 300;
    return priceCase;
}

ModuleSplit splitIntoModules(Real length, const PRICE_CASE_RECORD& priceCase) {
    const TECH_DATA& techData = priceCase.model.techData;
    return SPLIT_LENGTH_INTO_MODULES(length, techData.minModuleLength, techData.maxModuleLength,
                                     priceCase.evenModuleCount);
}

/// The modules that are priced.
ModuleSplit SPLIT_NET_PACK_LENGTH(const PRICE_CASE_RECORD& priceCase) {
    return splitIntoModules(priceCase.inputs.packLength - priceCase.inputs.damperHeight, priceCase);
}

/// The modules that are weighed: without a damper they fill the whole pack, whatever damper height is given.
ModuleSplit SPLIT_PACK_LENGTH_BY_DAMPER(const PRICE_CASE_RECORD& priceCase) {
    const PRICE_INPUTS& inputs = priceCase.inputs;
    // With a pack of 1400, a damper height of 200 and damper code 0, modules are priced over 1200
    // but weighed over 1400.
    return inputs.damperCode == 0 ? splitIntoModules(inputs.packLength, priceCase) : SPLIT_NET_PACK_LENGTH(priceCase);
}

// Returns a pointer to a member so that the same column is read from both price rows. Material 1
// has columns of its own, and all other materials share the remaining pair.
Real PriceSupport::*priceColumnOf(const PRICE_CASE_RECORD& priceCase) {
    const bool isSmallConstruction4 =
        priceCase.inputs.constructionCode == 4 && isAmongSeries(priceCase.series, "Kk") && priceCase.plateSize <= 415;
    if (priceCase.inputs.plateMaterialCode == 1) {
        return isSmallConstruction4 ? &PriceSupport::priceD : &PriceSupport::priceC;
    }
    return isSmallConstruction4 ? &PriceSupport::priceB : &PriceSupport::priceA;
}

Real variantFactorOf(Real variantCode, char series) {
    const VariantFactors* factors = findRowBy(variantFactors, &VariantFactors::variant, trimmedStr(variantCode));
    if (!factors) return 1;
    if (isAmongSeries(series, "Ii")) return factors->seriesI;
    return isAmongSeries(series, "Vv") ? factors->seriesV : factors->otherSeries;
}

/// The straight line through the two prices of the row, which holds beyond them too.
Real CALC_MODULE_BASE_PRICE(const PRICE_CASE_RECORD& priceCase, Real moduleLength) {
    // The two rows must differ in length, since their difference is the divisor. With 1000 at 400
    // mm and 1600 at 800 mm, a module of 600 mm costs 1300 and one of 1000 mm costs 1900.
    const auto& [first, second] = priceCase.model.priceRow;
    const auto column = priceColumnOf(priceCase);
    const Real price = first.*column + (second.*column - first.*column) / (second.length - first.length) *
                                           (moduleLength - first.length);
    return price * variantFactorOf(priceCase.inputs.variantCode, priceCase.series);
}

/// One pack with its options.
Price packPriceOf(const PRICE_CASE_RECORD& priceCase, const ModuleSplit& modules) {
    const PRICE_INPUTS& inputs = priceCase.inputs;
    const std::string_view key = priceCase.model.key;
    Price price;
    const auto add = [&](Real amount) { price = price + discounted(amount, inputs.discountPercent); };

    // The variant factor is already inside the module price, so it does not raise the option
    // amounts added below.
    add(modules.moduleCount * CALC_MODULE_BASE_PRICE(priceCase, modules.moduleLength));
    if (inputs.paintedFramework == 1) add(GET_UNIT_SURCHARGE_BY_SIZE(key, modules.moduleCount));
    // K models up to size 415 pay for construction 4 through their price column instead, so no K
    // model is charged twice.
    if (inputs.constructionCode == 4 && isAmongSeries(priceCase.series, "KkMGgY") && priceCase.plateSize >= 425) {
        // This takes the whole pack length with the damper section, unlike the module price.
        add(construction4Surcharge(inputs.packLength));
    }
    if (inputs.individuellTestedTightnessIncTestReport == 1) add(testReportSurcharge(key));
    if (inputs.closedPlateCuttingEdges == 1) add(closedEdgesSurcharge(key, modules.moduleCount));
    return price;
}

Price damperPriceOf(const PRICE_CASE_RECORD& priceCase) {
    const PRICE_INPUTS& inputs = priceCase.inputs;
    // The damper code has lost its ten by now, so 11 and 12 are priced like 1 and 2. Other codes
    // and other series have a damper price of 0.
    if (!isOneOf(inputs.damperCode, 1, 2) || !isAmongSeries(priceCase.series, "KMGY")) return {};
    Real amount = CALC_DAMPER_PRICE(priceCase.model.key, inputs.damperHeight);
    // For painting, the damper counts as one more unit beside the modules.
    if (inputs.paintedFramework == 1) amount += GET_UNIT_SURCHARGE_BY_SIZE(priceCase.model.key, 1);
    return discounted(amount, inputs.discountPercent);
}

Price accessoryPriceOf(const PRICE_INPUTS& inputs, std::string_view key) {
    // Rates go by the size in the key's own layout, except for the one replaced below.
    AccessoryRates rates = singleAccessoryRates(tableSizeOf(sizeCodeOf(key)));
    // This one rate is looked up as if the key had the single layout.
    if (hasDoubleLayout(key)) rates.pieceB = singleAccessoryRates(tableSizeOf(singleSizeCode(key))).pieceB;
    const Accessory accessory = {.code = inputs.accessoryCode,
                                 .length = inputs.accessoryLength,
                                 .packLength = inputs.packLength,
                                 .damperHeight = inputs.damperHeight,
                                 .isPainted = inputs.paintedFramework == 1,
                                 .hasAddOn = inputs.accessoryAddOnFlag == 1};
    return discounted(accessoryAmount(accessory, rates), inputs.discountPercent);
}

Real moduleMassOf(const TECH_DATA& techData, Real moduleLength) {
    // Only whole plate pairs count, between the two end allowances. A module of 600 mm with
    // allowances of 10, plates of 0.5 and spacings of 2 and 2 has 580 / 5 = 116 pairs, so 232
    // plates.
    const Real platePairs = INT((moduleLength - 2 * techData.moduleEndAllowance) /
                                (2 * techData.plateThickness + techData.hotPlateSpacing + techData.coldPlateSpacing));
    return techData.plateMass * 2 * platePairs + techData.moduleFrameMass;
}

/// All exchangers and the damper frame, kg.
Real exchangerMassOf(const PRICE_CASE_RECORD& priceCase) {
    const TECH_DATA& techData = priceCase.model.techData;
    const ModuleSplit modules = SPLIT_PACK_LENGTH_BY_DAMPER(priceCase);
    Real mass = modules.moduleCount * moduleMassOf(techData, modules.moduleLength);
    mass *= priceCase.inputs.exchangerCount;
    // The count of a U is always 1 here, so this doubling is what sets its mass apart.
    if (priceCase.series == 'U') mass *= 2;
    // Added after the multiplications, so half a module frame is counted once for the whole order
    // and not per exchanger. Any damper code above 0 adds it, even one that has no damper price.
    if (priceCase.inputs.damperCode > 0) mass += techData.moduleFrameMass / 2;
    return mass;
}

/// The width of the face that an accessory covers.
Real accessoryWidthOf(const PRICE_CASE_RECORD& priceCase) {
    // The layout is tested before the series, because a double-layout key carries its width in
    // another size code. Series not named below get a width of 0.
    if (hasDoubleLayout(priceCase.model.key)) return VAL(doubleSizeCode(priceCase.model.key));
    switch (priceCase.series) {
        case 'N': return 450;
        case 'U': return 537;
        case 'J': return 528;
        default: return isAmongSeries(priceCase.series, "KMGIY") ? priceCase.plateSize : Real(0);
    }
}

}  // namespace

// The record is built first because the split, the prices and the mass all depend on its adjusted
// values. Nothing is rounded here.
SingleSeriesPrice CALC_SINGLE_SERIES_PRICE(const PRICE_INPUTS& inputs, const SingleModel& model) {
    const PRICE_CASE_RECORD priceCase = BUILD_PRICE_CASE_RECORD(inputs, model);
    const Real exchangerCount = priceCase.inputs.exchangerCount;
    const ModuleSplit modules = SPLIT_NET_PACK_LENGTH(priceCase);
    const Real accessoryMass =
        inputs.accessoryCode > 0 ? accessoryMassOf(accessoryWidthOf(priceCase), inputs.accessoryLength) : Real(0);

    // Pack and damper are priced for one exchanger and multiplied here; the accessory is priced
    // once per order.
    const Price pack = packPriceOf(priceCase, modules) * exchangerCount;
    const Price damper = damperPriceOf(priceCase) * exchangerCount;
    // Only the pack takes the cost factor of its series. The summary counts the modules of all
    // exchangers, while the order code gets those of one: two exchangers of 3 modules give 6 and
    // 3.
    return {.summary = {.pack = pack * costFactorOf(priceCase.series),
                        .damper = damper * costFactor,
                        .accessory = accessoryPriceOf(inputs, model.key) * costFactor,
                        .damperHeight = inputs.damperHeight / 1000,
                        .moduleCount = modules.moduleCount * exchangerCount,
                        .exchangerMass = exchangerMassOf(priceCase) + accessoryMass,
                        .accessoryMass = accessoryMass},
            .modules = {modules.moduleCount, priceCase.evenModuleCount}};
}

}  // namespace quendo::plateprice
