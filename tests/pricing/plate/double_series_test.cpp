// Prices, masses and order codes of the double series.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/plate_prices.hpp"

namespace quendo::test {
namespace {

/// Pack, damper and accessory gross, the same net, damper height, module count and mass.
std::vector<double> figuresOf(const PlatePriceAnswer& answer) {
    // The two pointers are taken as a range, since they cannot convert to double, and the end lies
    // one past the mass so that it is included. This relies on the nine figures being neighbours
    // in the results, from the pack price to the mass.
    return {&answer.results[QUENDO_PRICE_OUT_PACK_PRICE], &answer.results[QUENDO_PRICE_OUT_EXCHANGER_MASS + 1]};
}

TEST(DoublePrice, PricesAPlainPack) {
    const PlatePriceAnswer answer = getPrice("K21200/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 2}});
    EXPECT_EQ(answer[QUENDO_RESULT_CODE], QUENDO_OK);
    EXPECT_EQ(figuresOf(answer), (std::vector<double>{7160, 0, 0, 7160, 0, 0, 0, 2, 292}));
    EXPECT_EQ(answer.orderCode(), "K2A1200-1200-027-2EOO-2-2-0-1200");

    // A blank behind the key does not save the model's surcharge.
    EXPECT_EQ(figuresOf(getPrice("K21200/2.7/E ")), figuresOf(answer));
}

// The figures come from a separate calculation of the parts model.
TEST(DoublePrice, PricesEverySizeClassWithItsOptions) {
    // Compares the nine figures and the order code of one request. The key is printed with the
    // figures, as a failure inside the helper would otherwise not tell which quote it was.
    const auto expectQuote = [](const char* key, PlatePriceChanges changes, const std::vector<double>& figures,
                                const char* code) {
        const PlatePriceAnswer answer = getComponentPrice(key, changes);
        EXPECT_EQ(figuresOf(answer), figures) << key;
        EXPECT_EQ(answer.orderCode(), code);
    };
    // Plate material 1 puts an E after K2 in the order code, where the default puts an A; the
    // K21800 quote gets an H for material 6.
    expectQuote(
        "K20500/2.0/E",
        {{QUENDO_PRICE_IN_PACK_LENGTH, 2.01}, {QUENDO_PRICE_IN_PLATE_MATERIAL, 1}, {QUENDO_PRICE_IN_CLOSED_EDGES, 2}},
        {5513, 0, 0, 5513, 0, 0, 0, 3, 107}, "K2E0500-2010-020-2EOO-0-2-0-2010");
    // Net prices are rounded up to whole units: 9179 less 10 % is 8261.1 and gives 8262.
    expectQuote("K20850/2.1/E",
                {{QUENDO_PRICE_IN_PACK_LENGTH, 2},
                 {QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1},
                 {QUENDO_PRICE_IN_TEST_REPORT, 1},
                 {QUENDO_PRICE_IN_DISCOUNT_PERCENT, 10}},
                {9179, 0, 0, 8262, 0, 0, 0, 4, 314}, "K2A0850-2000-021-2EDA-0-4-0-2000");
    // The length of 2.75 m includes the damper, so the order code names a pack of 2400 and ends in
    // the full 2750. The discount applies to pack and damper separately, each rounded up: 30213.9
    // to 30214 and 2388.6 to 2389. Two exchangers put 2x in front.
    expectQuote("K21500/5.0/E",
                {{QUENDO_PRICE_IN_PACK_LENGTH, 2.75},
                 {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.35},
                 {QUENDO_PRICE_IN_DAMPER_CODE, 11},
                 {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1},
                 {QUENDO_PRICE_IN_EXCHANGER_COUNT, 2},
                 {QUENDO_PRICE_IN_DISCOUNT_PERCENT, 10}},
                {33571, 2654, 0, 30214, 2389, 0, 0.35, 4, 1229}, "2xK2A1500-2400-050-2EDB-0-3-5-2750");
    expectQuote("K22550/3.0/E",
                {{QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.2},
                 {QUENDO_PRICE_IN_DAMPER_CODE, 1},
                 {QUENDO_PRICE_IN_VARIANT, 7},
                 {QUENDO_PRICE_IN_ACCESSORY_CODE, 3},
                 {QUENDO_PRICE_IN_ACCESSORY_LENGTH, 1}},
                {30395, 1064, 788, 30395, 1064, 788, 0.2, 1, 1072.4}, "K2A2550-1000-030-2EOO-7-1-7-1200");
    expectQuote("K21800/2.0/E",
                {{QUENDO_PRICE_IN_PLATE_MATERIAL, 6},
                 {QUENDO_PRICE_IN_ACCESSORY_CODE, 35},
                 {QUENDO_PRICE_IN_ACCESSORY_LENGTH, 1.1},
                 {QUENDO_PRICE_IN_ACCESSORY_ADD_ON, 1}},
                {8518, 0, 1415, 8518, 0, 1415, 0, 1, 812.2}, "K2H1800-1200-020-2EOO-0-1-4-1200");
    // The order code reads 1200 although the key says 21201. Compared with K21200/2.7/E, the pack
    // is a single module instead of two, which makes it 440 cheaper and 27 lighter.
    expectQuote("K21201/2.7/E", {}, {6720, 0, 0, 6720, 0, 0, 0, 1, 265}, "K2A1200-1200-027-2EOO-0-1-0-1200");
}

TEST(DoublePrice, EchoesTheInputsInMetresAndInItsOwnOrder) {
    const PlatePriceAnswer answer = getPrice("K20600/2.0/E", {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2},
                                                              {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 3},
                                                              {QUENDO_PRICE_IN_TEST_REPORT, 4},
                                                              {QUENDO_PRICE_IN_CLOSED_EDGES, 5},
                                                              {QUENDO_PRICE_IN_DISCOUNT_PERCENT, 6},
                                                              {QUENDO_PRICE_IN_ACCESSORY_ADD_ON, 7}});
    // Takes elements 1 to 15, as the end pointer is not included. The inputs from 3 to 7 all
    // differ, so two that changed places in the results would be noticed.
    EXPECT_EQ(std::vector(&answer.results[1], &answer.results[16]),
              (std::vector<double>{0, 0, 2, 1.2, 0, 0, 0, 0, 7, 2, 3, 4, 5, 6, 0}));
}

// An accessory that does not suit the damper leaves its place empty, and the two hyphens stand
// side by side, so the fields behind it keep their positions. Accessory 4 shows the dependence: it
// has no digit with damper 1 but a 6 with damper 11. The place can also hold a letter, as the B
// for accessory 30 shows.
TEST(DoubleOrderCode, HasNoDigitForAnAccessoryThatDoesNotGoWithTheDamper) {
    const struct {
        double damper, accessory;
        const char* ending;
    } cases[] = {{1, 0, "-0-1-1200"},  {0, 9, "-0-4-1200"},  {0, 1, "-0--1200"},  {1, 4, "-0--1200"},
                 {11, 4, "-2-6-1200"}, {2, 30, "-0-B-1200"}, {1, -1, "-0-0-1200"}};
    for (const auto& [damper, accessory, ending] : cases) {
        const PlatePriceAnswer answer = getPrice(
            "K20600/2.0/E", {{QUENDO_PRICE_IN_DAMPER_CODE, damper}, {QUENDO_PRICE_IN_ACCESSORY_CODE, accessory}});
        EXPECT_EQ(answer.orderCode(), std::string("K2A0600-1200-020-2EOO-0") + ending);
    }
}

}  // namespace
}  // namespace quendo::test
