// Standard data from order codes and product codes.
#include <gtest/gtest.h>

#include "tests/support/ole_string.hpp"
#include "tests/support/plate_prices.hpp"

namespace quendo::test {
namespace {

// The temporary string lives until the end of the full expression, so it is still there while the
// export reads it.
StandardsResults productStandards(const std::string& code) { return getStandards2(OleString(code).byValue()); }

TEST(Standards, WeighTheSingleSeriesFromItsRow) {
    // The weight is a count times 0.18 plus a multiple of 10.6. At 1200 that is 72 + 10.6 = 82.6.
    // From 1399 to 1400 the count stays at 452, but the multiple steps from 2 to 2.5, so the
    // weight rises by 5.3. Blanks around a code are ignored, and a length of 0 weighs nothing.
    const struct {
        const char* code;
        double length, weight;
    } cases[] = {
        {"KE0600-1200-027", 1200, 400 * 0.18 + 10.6},
        {"  MA0600-1200-027 ", 1200, 400 * 0.18 + 10.6},
        {"KE0600-1399-027", 1399, 452 * 0.18 + 2 * 10.6},
        {"KE0600-1400-027", 1400, 452 * 0.18 + 2.5 * 10.6},
        {"KE0600-0000-027", 0, 0},
    };
    for (const auto& [code, length, weight] : cases) {
        const StandardsResults results = getStandards(code);
        const double weighed = results[QUENDO_STANDARDS_OUT_WEIGHT];
        EXPECT_NEAR(weighed, weight, 1e-9) << code;
        // The measured weight is put into the expected row, because it was held to a tolerance
        // above while the other fields must match exactly.
        EXPECT_EQ(results, (StandardsResults{0, -9999, -9999, weighed, length, 600, 600})) << code;
    }
    EXPECT_EQ(getStandards("KA0300-0800-012")[QUENDO_STANDARDS_OUT_PLATE_SIZE], 300);  // a model of variant C
}

TEST(Standards, WeighTheDoubleSeriesAsItsPriceDoes) {
    EXPECT_EQ(getStandards("K2A1200-1200-027"), (StandardsResults{0, 999999, 0, 292, 1200, 1200, 1200}));
    // The longer product code must give the same row as the short code that it begins with.
    EXPECT_EQ(productStandards("K2A1200-1200-027-2EOO-2-2-0-1200"), getStandards("K2A1200-1200-027"));

    // The pack length is in metres here and comes back as 1500 mm in the standards.
    const PlatePriceChanges twoWithDampers = {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2},
                                              {QUENDO_PRICE_IN_PACK_LENGTH, 1.5},
                                              {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.3},
                                              {QUENDO_PRICE_IN_DAMPER_CODE, 11}};
    const struct {
        const char* key;
        double size, maxPackLength;
    } models[] = {{"K20500/2.0/E", 500, 1800},
                  {"K21000/2.5/E", 1000, 2000},
                  {"K21200/10.0/E", 1200, 0},
                  {"K21700/3.0/E", 1700, 2300},
                  {"K23000/6.0/E", 3000, 3000}};
    for (const auto& [key, size, maxPackLength] : models) {
        // The price export writes the order code that the standards then read. This ties the two
        // together: the weight must equal the exchanger mass of the price to the last bit.
        const PlatePriceAnswer price = getPrice(key, twoWithDampers);
        const double mass = price[QUENDO_PRICE_OUT_EXCHANGER_MASS];
        EXPECT_EQ(productStandards(price.orderCode()),
                  (StandardsResults{0, 999999, maxPackLength, mass, 1500, size, size}));
    }
}

TEST(Standards, RefuseCodesThatTheyCannotRead) {
    // A refusal puts its code in the first field. Codes of the wrong form, unknown models and
    // lengths too short for plates are told apart by their numbers.
    const std::pair<const char*, double> shortCodes[] = {
        {"", 1000},
        {"KE0650-1200-027", 1000},
        {"2XKE0600-1200-027", 1000},
        {"KA0600-0300-027-2EOO-0-0-0-0300", 1000},  // cut to 30 characters, it would name the spacing 3.0
        {"K2A1200-1200-27", 1014},
        {"K2A2400-1200-027", 1100},
        {"K2E1200-0000-027", 1103},  // no plates between the end frames
        {"K2E1200-0020-027", 1103},
    };
    for (const auto& [code, refusal] : shortCodes) EXPECT_EQ(getStandards(code), StandardsResults{refusal}) << code;

    EXPECT_EQ(getStandards2(nullptr), StandardsResults{1014});
    // One digit more in the last group than in the code accepted above is enough for a refusal.
    EXPECT_EQ(productStandards("K2A1200-1200-027-2EOO-2-2-0-12000"), StandardsResults{1014});
    EXPECT_EQ(productStandards("K2A1800-1200-020-2EOO-2-1-0-1200"), StandardsResults{1100});
}

}  // namespace
}  // namespace quendo::test
