// The columns of a double-series code and what their characters mean.
#include "plate/double/product_code.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Splits a double-series code at fixed columns and turns its characters into measures and price
// codes. Both readers check the length first and then share readSeriesColumns for the leading 16
// characters; readProductCode goes on to the option, variant, accessory and total length. Small
// tables map characters to numbers, with a fallback where no row matches. The dashes are skipped
// without being checked.
constexpr std::string_view twoExchangersPrefix = "2x";
constexpr int seriesCodeLength = 16;
constexpr int productCodeLength = 32;

// `first` counts from 1, as MID does: sizeColumns {4, 4} picks the first "1200" out of
// "K2E1200-1200-027".
struct Columns {
    int first, count;

    std::string_view of(std::string_view code) const { return MID(code, first, count); }
};
constexpr Columns seriesColumns = {1, 2};
constexpr Columns materialColumn = {3, 1};
constexpr Columns sizeColumns = {4, 4};
constexpr Columns lengthColumns = {9, 4};
constexpr Columns spacingColumns = {14, 3};
constexpr Columns optionColumns = {20, 2};
constexpr Columns variantColumn = {23, 1};
constexpr Columns accessoryColumn = {27, 1};
constexpr Columns totalLengthColumns = {29, 4};

struct Meaning {
    std::string_view characters;
    int value;
};
constexpr Meaning plateMaterialCodes[] = {{"E", 1}, {"S", 4}};
constexpr Meaning maxPackLengths[] = {{"020", 1800}, {"025", 2000}, {"030", 2300},
                                      {"040", 3000}, {"050", 3000}, {"060", 3000}};
constexpr Meaning variantCodes[] = {{"2", 2}, {"7", 4}};
constexpr Meaning damperCodes[] = {{"1", 1}, {"2", 1},  {"3", 1},  {"4", 1},  {"7", 1},
                                   {"A", 1}, {"5", 11}, {"6", 11}, {"9", 11}, {"B", 11}};

int meaningOf(std::string_view characters, std::span<const Meaning> meanings, int otherwise) {
    const Meaning* meaning = findRowBy(meanings, &Meaning::characters, characters);
    return meaning ? meaning->value : otherwise;
}

// The caller must have checked the length, since `front()` needs a character in column 3. A full
// product code will do too, as nothing behind column 16 is read.
DOUBLE_SERIES_CODE readSeriesColumns(std::string_view code) {
    const std::string_view spacingCode = spacingColumns.of(code);
    std::string modelKey(seriesColumns.of(code));
    modelKey.append(sizeColumns.of(code)).append("/").append(spacingTextOf(spacingCode));
    // Spacing "027" gives 27 / 10 = 2.7 mm, and a maxPackLength of 0 because the table has no row
    // for it.
    return {.modelKey = modelKey,
            .materialLetter = materialColumn.of(code).front(),
            .plateMaterialCode = meaningOf(materialColumn.of(code), plateMaterialCodes, 0),
            .plateSize = VAL(sizeColumns.of(code)),
            .lengthMm = VAL(lengthColumns.of(code)),
            .plateSpacing = VAL(spacingCode) / 10,
            .maxPackLength = meaningOf(spacingCode, maxPackLengths, 0)};
}

}  // namespace

std::optional<DOUBLE_SERIES_CODE> readDoubleSeriesCode(std::string_view code) {
    if (code.size() != seriesCodeLength) return std::nullopt;
    return readSeriesColumns(code);
}

std::optional<PRODUCT_CODE> readProductCode(std::string_view code) {
    const bool hasPrefix = code.starts_with(twoExchangersPrefix);
    // The prefix goes before the length test, so a code with "2x" has 34 characters and its
    // columns still count from the series.
    if (hasPrefix) code.remove_prefix(twoExchangersPrefix.size());
    if (code.size() != productCodeLength) return std::nullopt;

    const DOUBLE_SERIES_CODE series = readSeriesColumns(code);
    const std::string_view option = optionColumns.of(code);
    const std::string_view accessory = accessoryColumn.of(code);
    const Real totalLengthMm = VAL(totalLengthColumns.of(code));
    // The damper section is what the total length has beyond the pack: 1500 - 1200 mm gives 0.3 m.
    // At most one of the three option flags can be set, as they compare the same two characters.
    return PRODUCT_CODE{.exchangerCount = hasPrefix ? 2 : 1,
                        .series = series,
                        .paintedFramework = option == "DB",
                        .individuellTestedTightnessIncTestReport = option == "DA",
                        .closedPlateCuttingEdges = option == "DC",
                        .variantCode = meaningOf(variantColumn.of(code), variantCodes, 1),
                        .damperCode = meaningOf(accessory, damperCodes, 0),
                        .damperHeight = accessory == "0" ? 0 : (totalLengthMm - series.lengthMm) / 1000,
                        .totalLengthMm = totalLengthMm};
}

// VAL drops the leading zero of the whole millimetres; the last digit is copied as text, so a zero
// after the point survives.
std::string spacingTextOf(std::string_view spacingCode) {
    return trimmedStr(VAL(LEFT(spacingCode, 2))).append(".").append(RIGHT(spacingCode, 1));
}

bool isStandardDoubleSize(int plateSize) {
    return isOneOf(plateSize, 500, 600, 700, 750, 850, 1000, 1200, 1400, 1500, 1700, 2000, 2250, 2550, 3000);
}

}  // namespace quendo
