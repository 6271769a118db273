// Prices, masses and order codes of the single series.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/plate_prices.hpp"

namespace quendo::test {
namespace {

/// The list price of an amount in the price tables. The cost factor is 1.15637, and the list factors make 1.16802.
double listed(double amount) { return std::rint(std::rint(amount * 1.15636794361066) * 1.16801996); }

/// A module costs this much whatever its length.
ComponentData flatPrice(double modulePrice) {
    ComponentData data;
    // Equal prices at both lengths make the price line flat. Column A is enough, as the keys
    // priced with these data keep the default construction and material.
    data.priceRow[QUENDO_PRICE_ROW_PRICE_1A] = data.priceRow[QUENDO_PRICE_ROW_PRICE_2A] = modulePrice;
    return data;
}

TEST(SinglePrice, FillsTheWholeResultArray) {
    const PlatePriceAnswer answer = getPrice("K0600/2.7/E", {{QUENDO_PRICE_IN_DISCOUNT_PERCENT, 10}});
    // Elements not set below must be 0, so a stray write fails the test as well. The inputs come
    // back under their own indices, the pack length in mm although it is given in m.
    PlatePriceResults expected{};
    expected[QUENDO_PRICE_IN_CONSTRUCTION] = 2;
    expected[QUENDO_PRICE_IN_PACK_LENGTH] = 1200;
    expected[QUENDO_PRICE_IN_EXCHANGER_COUNT] = 1;
    expected[QUENDO_PRICE_IN_DISCOUNT_PERCENT] = 10;
    expected[QUENDO_PRICE_OUT_PACK_PRICE] = 1967;
    // 10 % off 1967 is 1770.3, rounded to a whole price.
    expected[QUENDO_PRICE_OUT_PACK_PRICE_NET] = 1770;
    expected[QUENDO_PRICE_OUT_MODULE_COUNT] = 1;
    expected[QUENDO_PRICE_OUT_EXCHANGER_MASS] = 82.2;  // 199 plate pairs: 1160 / 5.8 falls just short of 200
    EXPECT_EQ(answer.results, expected);
    EXPECT_EQ(answer.orderCode(), "KA0600-1200-027-2EOO-0-0-0-1200");
    // 2093 is listed(1456 + 1.2 * 78): 1549.6 becomes 1792 with the cost factor, and that becomes
    // 2093 with the list factors.
    EXPECT_EQ(getPrice("K0600/2.7/E", {{QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1}})[QUENDO_PRICE_OUT_PACK_PRICE], 2093);
}

TEST(SinglePrice, ChargesThePackByColumnVariantAndOptions) {
    // The caller's data are the same for every key, so a difference in price comes from the key's
    // letters and size or from the options, not from the catalogue.
    const auto expectAmount = [](const char* key, PlatePriceChanges changes, double amount) {
        EXPECT_EQ(getComponentPrice(key, changes)[QUENDO_PRICE_OUT_PACK_PRICE], listed(amount)) << key << ' ' << amount;
    };
    // A module of 1200 mm costs 1456 in column A, and 1400, 1500 and 1600 in the columns B to D.
    expectAmount("K0300/3.0/C", {{QUENDO_PRICE_IN_CONSTRUCTION, 4}}, 1400);
    // Construction 4 moves the price from column A to B, material 1 moves it to C, and both
    // together to D.
    expectAmount("K0300/3.0/C", {{QUENDO_PRICE_IN_PLATE_MATERIAL, 1}}, 1500);
    expectAmount("K0300/3.0/C", {{QUENDO_PRICE_IN_PLATE_MATERIAL, 1}, {QUENDO_PRICE_IN_CONSTRUCTION, 4}}, 1600);
    expectAmount("K0490/3.3/E", {{QUENDO_PRICE_IN_CONSTRUCTION, 4}}, 1456 + 1.2 * 78 + 38);
    // Variant 1 adds 5 % to a "K" but nothing to the "V" on the next line.
    expectAmount("K0600/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 1}}, 1456 * 1.05);
    expectAmount("V0600/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 1}}, 1456);
    expectAmount("K0600/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 5}}, 1456 * 1.25);
    expectAmount("I0600/6.0/E", {{QUENDO_PRICE_IN_VARIANT, 7}}, 1456 * 1.01);
    expectAmount("Y0850/3.3/E", {{QUENDO_PRICE_IN_TEST_REPORT, 1}}, 1456 + 22);
    expectAmount("G0600/8.0/E", {{QUENDO_PRICE_IN_TEST_REPORT, 1}}, 1456 + 40);
    // 2.4 m makes two modules. Closed edges bring each of them to 1990 here, but add just 34 in
    // all to the two modules of the next key.
    expectAmount("K1200/2.7/E", {{QUENDO_PRICE_IN_CLOSED_EDGES, 1}, {QUENDO_PRICE_IN_PACK_LENGTH, 2.4}}, 2 * 1990);
    expectAmount("U0300/3.0/A", {{QUENDO_PRICE_IN_CLOSED_EDGES, 1}, {QUENDO_PRICE_IN_PACK_LENGTH, 2.4}}, 2912 + 34);
    // A second exchanger doubles the price of this model, while the "J" below costs the same for
    // two as for one.
    expectAmount("K0600/2.7/E", {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2}}, 2912);
    expectAmount("J0200/1.5/A", {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2}}, 1456);
}

TEST(SinglePrice, RaisesTheListPricesOfSomeModels) {
    const auto packPrice = [](const char* key, double modulePrice) {
        return getComponentPrice(key, {}, flatPrice(modulePrice))[QUENDO_PRICE_OUT_PACK_PRICE];
    };
    // Each of these modules has a cost price of 1000.
    EXPECT_EQ(packPrice("K0600/2.7/E", 864.8), 1168);
    // 864.8 gives a cost price of 1000 and a list price of 1168. This model is raised by 10 % to
    // 1285, the next two by 15 % to 1343.
    EXPECT_EQ(packPrice("K0415/3.3/A", 864.8), 1285);
    EXPECT_EQ(packPrice("K1000/3.3/E", 864.8), 1343);
    EXPECT_EQ(packPrice("k0750/3.3/e", 864.8), 1343);
    // An "M" reaches the cost price of 1000 only from 903.7, so its cost factor is lower, about
    // 1.107; its list price is then raised by 30 %. The "m" below has the usual factor and no
    // raise.
    EXPECT_EQ(packPrice("M1000/3.3/E", 903.7), 1518);
    EXPECT_EQ(packPrice("m0600/2.7/e", 864.8), 1168);
}

TEST(SinglePrice, PricesAndWeighsTheDamperByItsCode) {
    const struct {
        double code, amount, moduleCount, mass;
    } cases[] = {
        {0, 0, 1, 82.2},     // weighed as a pack of 1200 mm
        {1, 109, 1, 65.9},   // 139 pairs in 850 mm, a frame and a half
        {12, 109, 2, 74.0},  // twice 66 pairs, two frames and a half
        {10, 0, 1, 65.9},    //
        {101, 0, 2, 74.0},
    };
    // The damper takes 350 of the 1200 mm. Of the 850 left, 40 go to the frame as in the full
    // pack, and 810 / 5.8 gives 139 whole pairs. Split in two, each module has 425 - 40 = 385 mm
    // and so 66 pairs. Codes 10 and 101 weigh the same as 1 and 12 but have no damper price.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.code);
        const PlatePriceAnswer answer = getPrice(
            "K0600/2.7/E", {{QUENDO_PRICE_IN_DAMPER_CODE, expected.code}, {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.35}});
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_DAMPER_PRICE], listed(expected.amount));
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_DAMPER_HEIGHT], 0.35);
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_MODULE_COUNT], expected.moduleCount);
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_EXCHANGER_MASS], expected.mass);
    }
}

TEST(SinglePrice, SumsAnAccessoryFromItsParts) {
    // Size 1000: an accessory of 2100 mm on 2301 mm of plates and a damper of 200 mm.
    const double ownB = 174 + 1900 * 99 / 700.0 + 2 * 59;
    const double ownA = 232 + 1900 * 100 / 700.0 + 2 * 59;
    const double platesB = 174 + 2101 * 99 / 700.0 + 2 * 59;
    const double halfB = 174 + 950.5 * 99 / 700 + 59;
    const double halfWithDamperA = 232 + 1150.5 * 100 / 700 + 59;
    const std::pair<int, double> amounts[] = {{9, ownB},
                                              {35, ownB + 2 * 148},
                                              {8, ownA + 174},
                                              {13, platesB + 174 + 2 * 70},
                                              {15, 2 * halfB + 174 + 4 * 70},
                                              {44, halfB + halfWithDamperA + 174 + 2 * 148},
                                              {3, 174 * 1.4},
                                              {109, 0}};
    for (const auto& [code, amount] : amounts) {
        // The request has no damper code, yet its damper height still shortens the plates from
        // 2501 to 2301 mm.
        const PlatePriceAnswer answer = getPrice("K1000/3.3/E", {{QUENDO_PRICE_IN_ACCESSORY_CODE, code},
                                                                 {QUENDO_PRICE_IN_ACCESSORY_LENGTH, 2.1},
                                                                 {QUENDO_PRICE_IN_PACK_LENGTH, 2.501},
                                                                 {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.2},
                                                                 {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1},
                                                                 {QUENDO_PRICE_IN_ACCESSORY_ADD_ON, 1}});
        // Code 109 has no amount but still a price: listed(5) is 7, and 1.3 times that rounds to
        // 9. The factor just below 1.3 matters at halves: a list price of 15 gives 19, where 1.3
        // would give 19.5 and round to 20.
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_ACCESSORY_PRICE], std::rint(1.29999995 * listed(1.2 * amount + 5))) << code;
        // The mass does not depend on the code; the parts add up to 25.53, rounded to a tenth.
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_ACCESSORY_MASS], 25.5) << code;  // 15.75 + 5.5 + 3.78 + 0.5
    }
}

TEST(SinglePrice, ShortensTheModulesOfSomeModels) {
    const auto moduleCount = [](const char* key, PlatePriceChanges changes) {
        return getPrice(key, changes)[QUENDO_PRICE_OUT_MODULE_COUNT];
    };
    // The same 1200 mm pack makes four modules here, but two with a "C" at the end of the key or
    // with the wider 3.0.
    EXPECT_EQ(moduleCount("K0300/1.2/A", {{QUENDO_PRICE_IN_CONSTRUCTION, 1}}), 4);
    EXPECT_EQ(moduleCount("K0300/1.2/C", {{QUENDO_PRICE_IN_CONSTRUCTION, 1}}), 2);
    EXPECT_EQ(moduleCount("K0300/3.0/A", {{QUENDO_PRICE_IN_CONSTRUCTION, 1}}), 2);
    EXPECT_EQ(moduleCount("K0600/2.7/E", {{QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1}}), 2);
    // The flag that splits the "K" pack has no effect on the lower-case key.
    EXPECT_EQ(moduleCount("k0600/2.7/e", {{QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1}}), 1);
}

TEST(SingleOrderCode, NamesTheExchanger) {
    const auto expectCode = [](const char* key, PlatePriceChanges changes, const char* code) {
        EXPECT_EQ(getKorvil(key, changes).orderCode(), code);
    };
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_PACK_LENGTH, 2.01}}, "KA0600-2010-027-2EOO-0-2-0-2010");
    // The length has four digits in the code, so 12345 mm keeps its last four.
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_PACK_LENGTH, 12.345}}, "KA0600-2345-027-2EOO-0-2-0-2345");
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1}}, "KA0600-1200-027-2EOO-0-5-0-1200");
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_DAMPER_CODE, 11}}, "KA0600-1200-027-2EOO-0-2-5-1200");
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_ACCESSORY_CODE, 202}}, "KA0600-1200-027-2EOO-0-0-2-1200");
    expectCode("K0600/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 1.5}}, "KA0600-1200-027-2EOO-1.5-0-0-1200");
    // Blanks in front are dropped, but the case of the key's letters is carried into the code.
    expectCode("  k0600/2.7/e", {{QUENDO_PRICE_IN_CONSTRUCTION, 3}}, "kA0600-1200-027-3eOO-0-0-0-1200");
    expectCode("M1200/10.5/E", {{QUENDO_PRICE_IN_TEST_REPORT, 1}, {QUENDO_PRICE_IN_CLOSED_EDGES, 1}},
               "MA1200-1200-105-2EDH-0-1-0-1200");
    // Material 4 changes the family letter as well: "KS" stands where this key otherwise has "YA".
    expectCode("Y0850/3.3/E", {{QUENDO_PRICE_IN_PLATE_MATERIAL, 4}}, "KS0850-1200-033-2ECI-0-1-0-1200");
    expectCode("Y0850/3.3/E", {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2}}, "2XYA0850-1200-033-2ECI-0-1-0-1200");
    // A key without a size gets 0450, and its construction digit is 5 instead of the default 2.
    // Both lengths are those of the plates, 1200 - 400 = 800 mm.
    expectCode("N/1.8/A", {{QUENDO_PRICE_IN_DAMPER_CODE, 1}, {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.4}},
               "NA0450-0800-018-5AOO-0-2-1-0800");
}

}  // namespace
}  // namespace quendo::test
