// The segments of a double-series order code. Unlike the price, it rounds the host's codes to whole numbers.
#include "pricing/plate/double/order_code.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/plate/accessories.hpp"
#include "pricing/plate/double/modules.hpp"
#include "pricing/plate/order_code.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {
namespace {

/// An accessory that does not go with the damper has no digit.
struct AccessoryDigits {
    AccessoryCodes codes;
    // The digit depends on the damper as well: none, code 11, or another positive code.
    std::string_view withoutDamper, withDamper, withDamper11;
};
// Each code from 0 to 44 stands in exactly one row, so the order of the rows does not matter.
// Accessory 10 gives "3" with either kind of damper and an empty text without one.
constexpr AccessoryDigits accessoryDigits[] = {
    {{0}, "0", "1", "5"},
    {{1, 2, 11, 13, 18, 19, 24, 25, 32, 36, 43}, "", "2", "2"},
    {{10, 16, 41}, "", "3", "3"},
    {{9, 14, 20, 21, 35}, "4", "", ""},
    {{4, 5, 6, 15, 22, 23, 26, 27, 33}, "", "", "6"},
    {{3}, "", "7", ""},
    {{17}, "", "", "9"},
    {{7, 8, 28, 29, 34, 38, 39, 40}, "", "A", "A"},
    {{12, 30, 31, 37, 42, 44}, "", "B", "B"},
};

/// A longer text is not cut.
std::string PAD_WITH_ZEROS(std::string_view text, int width) {
    text = TRIM(text);
    // The lower bound of 0 matters: a negative count would turn into a huge unsigned length for
    // the string.
    return std::string(std::max(width - LEN(text), 0), '0').append(text);
}

// 0.95 m becomes "0950", and 12.5 m keeps its five digits as "12500".
std::string lengthDigits(Extended metres) { return PAD_WITH_ZEROS(trimmedStr(ROUND(toMillimetres(metres), 0)), 4); }

std::string FORMAT_NET_PACK_LENGTH(const DOUBLE_PRICE_INPUTS& inputs) {
    return lengthDigits(inputs.packLength - inputs.damperHeight);
}

std::string FORMAT_TOTAL_PACK_LENGTH(const DOUBLE_PRICE_INPUTS& inputs) { return lengthDigits(inputs.packLength); }

std::string_view GET_EXCHANGER_COUNT_PREFIX(Real exchangerCount) { return exchangerCount == 2 ? "2x" : ""; }

std::string_view GET_DOUBLE_MATERIAL_LETTER(Real plateMaterialCode) {
    switch (storeInt16(plateMaterialCode)) {
        case 0: return "A";
        case 1: return "E";
        case 6: return "H";
        case 7: return "S";
        default: return "";
    }
}

std::string_view GET_DOUBLE_SIZE_DIGITS(std::string_view key) {
    const std::string_view sizeCode = sizeCodeOf(key);
    // Both kinds of 1200 share these digits; the size class digit tells them apart, being one
    // higher for 1201.
    return sizeCode == "1201" ? "1200" : sizeCode;
}

std::string GET_SPACING_DIGITS(std::string_view key) {
    if (!hasDoubleLayout(key)) return "";
    // Positions count from 1. "K21200/2.7/E" has 12 characters, so "2.7" is cut from position 8
    // and becomes "027"; "K21200/10.0/E" has 13, so "10.0" becomes "100".
    const int wholeDigits = LEN(TRIM(key)) > 12 ? 2 : 1;
    const std::string_view spacing = MID(key, 8, wholeDigits + 2);
    if (MID(spacing, wholeDigits + 1, 1) != ".") return PAD_WITH_ZEROS(spacing, 3);
    return PAD_WITH_ZEROS(REMOVE(spacing, "."), 3);
}

std::string_view GET_VARIANT_LETTER(std::string_view key) {
    // A spacing of 10.0 moves the second slash to position 12, where the test below would miss it,
    // so such keys are answered here with "E", like keys too short to hold a letter.
    if (LEN(key) <= 11 || contains(key, "/10.0/")) return "E";
    return MID(key, 11, 1) == "/" ? MID(key, 12, 1) : "";
}

std::string_view GET_DOUBLE_OPTION_CODE(const DOUBLE_PRICE_INPUTS& inputs) {
    return GET_OPTION_COMBINATION_CODE(storeInt16(inputs.individuellTestedTightnessIncTestReport) == 1,
                                       storeInt16(inputs.paintedFramework) == 1,
                                       storeInt16(inputs.closedPlateCuttingEdges) == 1);
}

std::string_view GET_DOUBLE_ACCESSORY_DIGIT(const DOUBLE_PRICE_INPUTS& inputs) {
    const int accessory = storeInt16(inputs.accessoryCode);
    const AccessoryDigits* digits = findAccessoryRow(accessoryDigits, accessory);
    // A positive code without a row leaves the segment empty, while a negative one counts as no
    // accessory.
    if (!digits) return accessory > 0 ? "" : "0";
    const int damper = storeInt16(inputs.damperCode);
    // Has to come before the test for a positive code, which 11 would pass too.
    if (damper == 11) return digits->withDamper11;
    return damper > 0 ? digits->withDamper : digits->withoutDamper;
}

}  // namespace

OrderedModules GET_DOUBLE_SIZE_CLASS_DIGIT(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                           const CALL_STATE& call) {
    const int flag = storeInt16(inputs.moduleLimitFlag);
    // Only flag 1 has the split checked against the pack's length. If that finds it not available,
    // the module length below falls back to the long one.
    const ModuleChoice split =
        flag == 1 ? CHECK_DOUBLE_MODULE_SPLIT(key, inputs.packLength, call) : ModuleChoice::longModules;
    const int moduleLength = GET_PACK_MODULE_LENGTH(key, flag != 0 && split != ModuleChoice::notAvailable, call);
    const Extended netLength = toMillimetres(inputs.packLength) - toMillimetres(inputs.damperHeight);

    int sizeClass = 0;
    // Damper 11 sits between plates, so the pack counts as several modules even when its length
    // would fit into one.
    if (ROUND(netLength, 0) > moduleLength || inputs.damperCode == 11) {
        sizeClass = split == ModuleChoice::shortModules ? 4 : 2;
    }
    // Relies on `gSize1200` as CALC_DOUBLE_PLATE_PRICE sets it for the same key. Size 1400 always
    // gets the extra one, size 1200 only when built from small plates.
    if (storeInt16(VAL(doubleSizeCode(key))) > 1000 && !call.gSize1200) ++sizeClass;
    // The count covers the whole order: two exchangers of size 500 with 2000 mm net length and no
    // short modules make 2 × 2000 / 1000 = 4, with digit 2.
    return {inputs.exchangerCount * CEIL(netLength / moduleLength), sizeClass};
}

// Expects the digit from GET_DOUBLE_SIZE_CLASS_DIGIT and derives the other segments itself. A
// material or accessory code without a match leaves its segment empty; nothing is refused here.
std::string BUILD_DOUBLE_PLATE_ORDER_CODE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key, int sizeClass) {
    return joinOrderCode({.countPrefix = GET_EXCHANGER_COUNT_PREFIX(inputs.exchangerCount),
                          .series = "K2",
                          .material = GET_DOUBLE_MATERIAL_LETTER(inputs.plateMaterialCode),
                          .size = GET_DOUBLE_SIZE_DIGITS(key),
                          .netLength = FORMAT_NET_PACK_LENGTH(inputs),
                          .spacing = GET_SPACING_DIGITS(key),
                          .construction = trimmedStr(inputs.constructionCode),
                          .variantLetter = GET_VARIANT_LETTER(key),
                          .options = GET_DOUBLE_OPTION_CODE(inputs),
                          .variant = trimmedStr(inputs.variantCode),
                          .sizeClass = sizeClass,
                          .accessory = GET_DOUBLE_ACCESSORY_DIGIT(inputs),
                          .totalLength = FORMAT_TOTAL_PACK_LENGTH(inputs)});
}

}  // namespace quendo::plateprice
