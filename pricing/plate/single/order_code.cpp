// The segments of a single-series order code.
#include "pricing/plate/single/order_code.hpp"

#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/plate/accessories.hpp"
#include "pricing/plate/order_code.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {
namespace {

// Derives each segment of a single-series order code from the model key, the inputs in mm and the
// module split, then hands them to the shared joining function. Series, size, spacing and variant
// letter are read from the key, while the accessory digit and the size class also depend on how
// the pack was split. The inputs are the request's own, so a damper code still carries its extra
// ten here. Several series override what the request says, which is why the series letter goes
// into many of the helpers.
struct AccessoryDigit {
    AccessoryCodes codes;
    std::string_view digit;
};
// Codes are listed without their hundreds, and each stands in one row only.
constexpr AccessoryDigit accessoryDigits[] = {
    {{1, 2, 13, 32, 43}, "2"},      //
    {{10, 41}, "3"},                //
    {{9, 14, 35}, "4"},             //
    {{4, 15, 33}, "6"},             //
    {{3}, "7"},                     //
    {{17}, "9"},                    //
    {{7, 8, 34, 38, 39, 40}, "A"},  //
    {{12, 37, 42, 44}, "B"},
};

/// The last `width` characters of a number's whole part with `zeros` in front of it.
std::string lastDigits(Extended number, std::string_view zeros, int width) {
    // Cropping from the right sets the width: 600 with "0000" becomes "0000600" and then "0600". A
    // number wider than the segment loses its leading digits, so 12000 gives "2000".
    return std::string(RIGHT(trimmedStr(INT(number)).insert(0, zeros), width));
}

/// One exchanger of series Y is ordered as a K.
std::string_view seriesSegment(std::string_view key, Real exchangerCount) {
    const std::string_view series = LEFT(key, hasDoubleLayout(key) ? 2 : 1);
    return series == "Y" && exchangerCount != 2 ? "K" : series;
}

// A material without a letter gives an empty segment, not a refusal.
std::string_view materialLetter(Real plateMaterialCode) {
    switch (storeInt32(plateMaterialCode)) {
        case 0: return "A";
        case 1: return "E";
        case 4: return "S";
        default: return "";
    }
}

std::string spacingDigits(std::string_view key) {
    // The spacing stands between the first two slashes of the key; 2.7 mm becomes 27 tenths and is
    // written "027".
    const Real tenths = VAL(EXTRACT(MID(key, INSTR(1, key, "/") + 1), "/")) * 10;
    return lastDigits(tenths, "0", 3);
}

std::string constructionDigit(char series, Real constructionCode) {
    if (series == 'N') return "5";
    if (isAmongSeries(series, "UJ")) return "1";
    // A construction code other than 1, 3 or 4 is written as 2.
    return isOneOf(constructionCode, 1, 3, 4) ? trimmedStr(constructionCode) : "2";
}

/// A key that ends in its spacing is of variant D.
std::string_view variantLetter(std::string_view key) {
    const std::string_view last = RIGHT(key, 1);
    return isOneOf(last, "0", "5") ? "D" : last;
}

std::string_view optionCode(char series, const PRICE_INPUTS& inputs) {
    // Series Y has fixed letters, so its chosen options do not show in the code.
    if (series == 'Y') return "CI";
    return GET_OPTION_COMBINATION_CODE(inputs.individuellTestedTightnessIncTestReport == 1,
                                       inputs.paintedFramework == 1, inputs.closedPlateCuttingEdges == 1);
}

/// 0 one module, 2 several; 1 and 3 the same of a large model; 4 and 5 the same with modules of 800 mm.
int sizeClassOf(std::string_view key, Real moduleCount, Real moduleLimitFlag) {
    const bool hasSeveralModules = storeInt16(moduleCount) > 1;
    const bool isLarge = seriesOf(key) == 'Y' || isOneOf(LEFT(key, 9), "K0850/3.3", "K0850/4.2") ||
                         (isAmongSeries(seriesOf(key), "KMGI") && VAL(sizeCodeOf(key)) > 1199);
    if (isLarge) return hasSeveralModules ? 3 : 1;
    if (moduleLimitFlag == 1 && IS_MODULE_800_MODEL(key)) return hasSeveralModules ? 5 : 4;
    return hasSeveralModules ? 2 : 0;
}

std::string_view accessoryDigit(const PRICE_INPUTS& inputs, bool evenModuleCount) {
    // At most 200 is taken off: 113 and 213 both become 13 and give "2", while 313 becomes 113 and
    // finds no row.
    const int hundreds = inputs.accessoryCode >= 200 ? 200 : inputs.accessoryCode >= 100 ? 100 : 0;
    const int accessory = storeInt16(inputs.accessoryCode - hundreds);
    // An accessory with a row wins over the damper, which then does not show in this digit.
    if (const AccessoryDigit* row = findAccessoryRow(accessoryDigits, accessory)) return row->digit;

    const int damper = storeInt16(inputs.damperCode - (inputs.damperCode >= 10 ? 10 : 0));
    if (!isOneOf(damper, 1, 2)) return "0";
    // The even module count is tested before the accessory, so damper code 11 gives "5" even with
    // an accessory that has no row. Damper code 1 gives "1" only when no accessory is left after
    // the hundreds are taken off.
    if (evenModuleCount) return "5";
    return accessory == 0 ? "1" : "0";
}

/// The series N, J and U state their length without the damper section here too.
std::string totalLengthDigits(char series, const PRICE_INPUTS& inputs) {
    // With a pack of 1400 and a damper of 200, series J writes "1200" and series K "1400".
    const Extended deducted = isAmongSeries(series, "NJU") ? INT(inputs.damperHeight) : 0;
    return lastDigits(INT(inputs.packLength) - deducted, "00", 4);
}

}  // namespace

std::string BUILD_PLATE_ORDER_CODE(const PRICE_INPUTS& inputs, std::string_view key, const PackModules& modules) {
    // The module count is that of one exchanger, so a pair of single-module exchangers still
    // counts as one module in the size class. Only a count of exactly 2 gets a prefix.
    const char series = seriesOf(key);
    return joinOrderCode({.countPrefix = inputs.exchangerCount == 2 ? "2X" : "",
                          .series = seriesSegment(key, inputs.exchangerCount),
                          .material = materialLetter(inputs.plateMaterialCode),
                          .size = series == 'N' ? "0450" : sizeCodeOf(key),
                          .netLength = lastDigits(inputs.packLength - inputs.damperHeight, "0000", 4),
                          .spacing = spacingDigits(key),
                          .construction = constructionDigit(series, inputs.constructionCode),
                          .variantLetter = variantLetter(key),
                          .options = optionCode(series, inputs),
                          .variant = trimmedStr(inputs.variantCode),
                          .sizeClass = sizeClassOf(key, modules.count, inputs.moduleLimitFlag),
                          .accessory = accessoryDigit(inputs, modules.evenModuleCount),
                          .totalLength = totalLengthDigits(series, inputs)});
}

}  // namespace quendo::plateprice
