// GET_WHEELPRICE: prices, masses, sizes, warnings and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/support/wheel_prices.hpp"

namespace quendo::test {
namespace {

using namespace wheel_price_elements;

constexpr double listFactors = 1.03 * 1.08 * 1.05;
constexpr double allFactors = 1.045 * 1.035 * 1.036 * 1.032 * listFactors;

// A base wheel with the changes to apply to it, so that rows of one table can start from different
// wheels.
struct Variant {
    WheelPriceRequest request;
    WheelPriceChanges changes;
};

TEST(WheelPrice, AgreesWithATrialCalculation) {
    const struct {
        WheelPriceRequest request;
        // The order has to match the array that the loop builds from the answer, because the
        // comparison is by position.
        std::array<double, 4> figures;  // rotor price, the same net, casing price, mass
        const char* orderCode;
    } cases[] = {
        {costModelWheel, {6788, 6109, 0, 127.1}, "EE1250x1250-1200H-018-7BASK-6ARI-A"},
        {largeWheel, {10601, 10601, 8173, 362.2}, "EQD2140x2140-2000V-020-6D0OO-4API-2"},
        {standardWheel, {1207, 1207, 1763, 84.0}, "BA1100x1100-1000H-020-2B0DB-7AR0-0"},
        {{9, 0.8, 0.0016, 0.2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
         {1210, 1210, 0, 29.3},
         "OL0800H-200-016-2OO-0-220"},
        {{7, 2.4, 0.002, 0.2, 1, 3, 2.7, 2.5, 2, 9, 2, 4, 2, 1011111, 5, 0, 1, 3, 0},
         {17554, 16676, 0, 342.7},
         "EM2500x2700-2400V-020-2GDCI-9BPI-A"},
        {{4, 1.0, 0.0022, 0.2, 0, 1, 1.4, 1.3, 7, 13, 5, 0, 1, 10010, 0, 1, 1, 3, 1},
         {4744, 4744, 0, 118.7},
         "EH1300x1400-1000V-022-7B0RH-GERI-B"},
        {{6, 1.5, 0.0014, 0.25, 0, 3, 0, 0, 5, 18, 1, 0, 2, 0, 0, 0, 0, 3, 0},
         {7760, 7760, 0, 191.3},
         "EK1550x1550-1500H-014-5D0OO-LAPI-A"},
        {{0, 0.9, 0.0018, 0.2, 0, 3, 0, 0, 2, 5, 1, 0, 1, 100, 0, 0, 1, 3, 0},
         {2791, 2791, 0, 70.7},
         "EA1000x1000-0900V-018-2D0RB-5AR0-A"},
        {{3, 1.6, 0.0017, 0.2, 1, 3, 1.8, 1.9, 2, 13, 2, 2, 2, 1110011, 12.5, 1, 1, 10, 0},
         {3857, 3374.875, 4433, 220.5},
         "BC1900x1800-1600V-017-2KBTX-GBPI-0"},
        {{6, 3.2, 0.0015, 0.2, 0, 11, 0, 0, 7, 3, 1, 0, 1, 1001, 0, 0, 0, 1, 0},
         {18396, 18396, 15949, 1024.7},
         "Q2K3340x3340-3200H-015-7B0SM-3AR0-2"},
        {{8, 0.45, 0.0015, 0.2, 0, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0},
         {624, 624, 641, 20.8},
         "BP0600x0600-0450H-015-2D0OO-0000-1"},
        {{9, 0.3, 0.002, 0.15, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0},
         {207, 207, 0, 2.4},
         "ENL0300V-150-020-2OO-1-180"},
    };
    for (const auto& [request, figures, orderCode] : cases) {
        const WheelPriceAnswer answer = getWheelPrice(request);
        EXPECT_STREQ(answer.orderCode, orderCode);
        EXPECT_EQ(answer[QUENDO_RESULT_CODE], QUENDO_OK) << orderCode;
        // Exact equality also pins down the rounding. In the row with a discount of 12.5, 3857 *
        // 0.875 has to come back as 3374.875, while in the row with 5, 17554 * 0.95 = 16676.3 is
        // expected as 16676.
        EXPECT_EQ((std::array{answer[rotorPrice], answer[rotorPriceNet], answer[casingPrice], answer[mass]}), figures)
            << orderCode;
    }
}

// Both wheels get the same two changes. The cost model has to give back 17 and 1, whereas the
// other wheel answers rotor type 6 and price option 0, so a caller can tell from the answer which
// inputs had an effect.
TEST(WheelPrice, EchoesWhatItsModelReadsAndClearsTheRest) {
    const WheelPriceChanges changes = {{rotorType, 17}, {priceOption, 1}};
    const WheelPriceAnswer byCost = getWheelPrice(costModelWheel, changes);
    const WheelPriceAnswer byParts = getWheelPrice(standardWheel, changes);
    EXPECT_EQ(byCost[rotorType], 17);
    EXPECT_EQ(byCost[priceOption], 1);
    EXPECT_EQ(byParts[rotorType], 6);
    EXPECT_EQ(byParts[priceOption], 0);
    EXPECT_EQ(byParts[construction], 0);
    for (const WheelPriceAnswer& answer : {byCost, byParts}) {
        EXPECT_EQ(answer[20], 0);
        // Exactly 22 zeros are expected from element 29 on, so a stray figure in place of one of
        // them changes the count.
        EXPECT_EQ(std::count(answer.results.begin() + 29, answer.results.end(), 0), 22);
    }
}

TEST(WheelPrice, SizesTheCasing) {
    const struct {
        Variant wheel;
        // In metres, and 0 where the answer gives no size. The three are independent:
        // costModelWheel with casing 2 and drive 0 has no width or height but still a depth of
        // 0.316, and a height of 1.22 asked of it comes back as 1.25, while standardWheel keeps
        // its 1.1.
        double width, height, depth;
    } cases[] = {
        {{costModelWheel, {{casing, 0}}}, 0, 0, 0},
        {{costModelWheel, {{casing, 2}, {drive, 0}}}, 0, 0, 0.316},
        {{costModelWheel, {{diameter, 1}, {rotorType, 15}}}, 1.2, 1.2, 0.276},
        {{costModelWheel, {{width, 1.5}, {height, 1.22}}}, 1.5, 1.25, 0.316},
        {{standardWheel, {}}, 1.1, 1.1, 0.265},
        {{standardWheel, {{width, 1.3}, {height, 1.1}}}, 1.3, 1.1, 0.305},
        {{standardWheel, {{diameter, 2.6}}}, 0, 0, 0},
        {{largeWheel, {{diameter, 2.8}}}, 2.94, 2.94, 0.46},
        {{largeWheel, {{casing, 3}}}, 2.14, 2.14, 0.305},
    };
    for (const auto& expected : cases) {
        const WheelPriceAnswer answer = getWheelPrice(expected.wheel.request, expected.wheel.changes);
        // Width and height may carry the rounding of a calculation, as with 2.94 for a diameter of
        // 2.8, so they get a tiny tolerance. The depth has to be the exact number.
        EXPECT_NEAR(answer[QUENDO_WHEEL_PRICE_OUT_CASING_WIDTH], expected.width, 1e-8) << answer.orderCode;
        EXPECT_NEAR(answer[QUENDO_WHEEL_PRICE_OUT_CASING_HEIGHT], expected.height, 1e-8) << answer.orderCode;
        EXPECT_EQ(answer[QUENDO_WHEEL_PRICE_OUT_CASING_DEPTH], expected.depth) << answer.orderCode;
    }
}

TEST(WheelPrice, PartsCostWhatThePriceListSays) {
    // The elements left out are 0, so whatever a row is charged comes from its own changes. The
    // row with flags 2 shows that nothing else adds to the casing price.
    const WheelPriceRequest bareRotor{0, 1.0, 0.002, 0.2};
    const struct {
        WheelPriceChanges changes;
        // The price before allFactors. Dividing 276 by 1.156368 cancels the first four of these
        // factors, so that this part carries listFactors alone: 276 * 1.168 is about 322.
        double price;
    } cases[] = {
        {{{flags, 2}}, 0},
        {{{flags, 1100}}, 2000},
        {{{flags, 111}}, 1.08 * 148 + 60 + 1000},
        {{{flags, 11000000}}, 276 / 1.156368},
        {{{casing, 2}}, 1180},
        {{{rotorType, 18}}, 4 * 233},
        // Below its first band a rotor type costs what it costs there; between two bands, what the upper one says.
        {{{rotorType, 7}, {diameter, 0.45}}, 4 * 86},
        {{{rotorType, 7}, {diameter, 0.45}, {material, 5}}, 4 * 86},
        {{{rotorType, 7}, {diameter, 0.6005}, {material, 5}}, 4 * 102},
        // A hair above 1100 mm must not fall between two bands.
        {{{rotorType, 7}, {diameter, 1.1 + 1e-12}}, 4 * 102},
    };
    for (const auto& [changes, price] : cases) {
        // The tolerance of 1.1 leaves room for rounding to whole amounts and still separates
        // neighbouring bands: 4 * 86 and 4 * 102 are about 86 apart once the factors are applied.
        EXPECT_NEAR(getWheelPrice(bareRotor, changes)[casingPrice], price * allFactors, 1.1) << price;
    }
}

TEST(WheelPrice, WeighsTheStructureOfARotorFrom400Millimetres) {
    // A bare rotor: 0.07 mm foil on 2 mm wells, 0.2 m deep, inside a 6 mm rim and around a 90 mm hub. From 0.4 m on,
    // its hub, spokes and rim weigh 1.5 kg and 6.5 kg per metre of diameter.
    for (const double metres : {0.3995, 0.4, 0.4001}) {
        // The area of the ring divided by the thickness of one winding gives the wound length in
        // metres. One winding is the 2 mm well plus two foils of 0.07 mm, hence 0.00214. At 0.4 m
        // the length is about 54 m.
        const double windings = std::numbers::pi / 4 * (std::pow(metres - 0.006, 2) - std::pow(0.09, 2)) / 0.00214;
        // One metre of foil weighs 2700 * 0.00007 * 0.2 = 0.0378 kg. Of the two foils in a
        // winding, one counts at its plain length and the other at 1.08 * sqrt(2), about 1.53
        // times that. At 0.4 m this makes about 5.16 kg.
        const double matrix = 2700 * 0.00007 * 0.2 * windings * (1 + 1.08 * std::sqrt(2.0));
        // The structure adds 4.1 kg at 0.4 m, far more than the tolerance, so leaving it out fails
        // the test. The rotor of 0.3995 m is held to the same formula, so a bare comparison of the
        // diameter with 0.4 would not do.
        EXPECT_NEAR(getWheelPrice({0, metres, 0.002, 0.2})[mass], matrix + 1.5 + 6.5 * metres, 0.05) << metres;
    }
}

TEST(WheelPrice, ChargesTheSurcharges) {
    // Two prices that differ in the casing construction alone are subtracted, so everything else
    // in the casing price cancels out and the surcharge remains.
    const auto surchargeOfCasingConstruction7 = [](double metres) {
        return getWheelPrice(largeWheel,
                             {{diameter, metres}, {QUENDO_WHEEL_PRICE_IN_CASING_CONSTRUCTION, 7}})[casingPrice] -
               getWheelPrice(largeWheel, {{diameter, metres}})[casingPrice];
    };
    // The surcharge steps from 500 to 600 between 2.75 m and 2.8 m, which is about 672 and 806
    // after the factors. The tolerance of 2 covers the rounding of both prices in the difference.
    EXPECT_NEAR(surchargeOfCasingConstruction7(2.75), 500 * listFactors * 1.15, 2);
    EXPECT_NEAR(surchargeOfCasingConstruction7(2.8), 600 * listFactors * 1.15, 2);

    const WheelPriceAnswer type0 = getWheelPrice(costModelWheel, {{casing, 0}, {rotorType, 0}});
    const WheelPriceAnswer type18 = getWheelPrice(costModelWheel, {{casing, 0}, {rotorType, 18}});
    EXPECT_NEAR(type18[rotorPrice] - type0[rotorPrice], 400.0 * 10 / 12, 1);
    // The net price rises by the same 333.33 as the gross price, although costModelWheel has a
    // discount (6788 becomes 6109 in the first test). A surcharge discounted at that rate would
    // add about 300 and fail.
    EXPECT_NEAR(type18[rotorPriceNet] - type0[rotorPriceNet], 400.0 * 10 / 12, 1);
    // A discount of 100 is the exception: the net price is 0 even for type 18, so its surcharge
    // has to go as well.
    EXPECT_EQ(getWheelPrice(costModelWheel, {{rotorType, 18}, {discount, 100}})[rotorPriceNet], 0);
}

TEST(WheelPrice, PricesSomeDifferentWheelsAlike) {
    const struct {
        WheelPriceRequest request;
        // An empty list stands for the unchanged request. The row with construction 10 and a
        // discount of -5, for example, has to cost the same net as plain standardWheel, so a
        // negative discount must not raise the price.
        WheelPriceChanges one, other;
        QuendoWheelPriceResult figure;
    } cases[] = {
        {costModelWheel, {{material, 9}}, {{material, 6}}, rotorPrice},
        {costModelWheel, {{flags, 1100}}, {{flags, 100}}, rotorPrice},
        {costModelWheel, {{flags, 100000}}, {{flags, 0}}, rotorPrice},
        {costModelWheel, {{construction, 3.4}}, {}, rotorPrice},
        {costModelWheel,
         {{rotorType, 10}, {priceOption, 1}},
         {{rotorType, 10}, {priceOption, 1}, {drive, 2}},
         rotorPrice},
        {standardWheel, {{construction, 10}, {discount, -5}}, {}, rotorPriceNet},
        {standardWheel, {{construction, 5}, {material, 9}}, {{construction, 5}, {material, 6}}, rotorPrice},
        {largeWheel, {{casing, 3}}, {}, casingPrice},
    };
    for (const auto& [request, one, other, figure] : cases) {
        const WheelPriceAnswer answer = getWheelPrice(request, one);
        // Two refused requests would both answer 0 and so compare equal. Asking for a positive
        // figure first keeps such a row from passing.
        EXPECT_GT(answer[figure], 0) << answer.orderCode;
        EXPECT_EQ(answer[figure], getWheelPrice(request, other)[figure]) << answer.orderCode;
    }
}

TEST(WheelPrice, CostModelWarnsBesideCompleteFigures) {
    const struct {
        WheelPriceChanges changes;
        // The range depends on more than the diameter: 1 m without a casing gets the range
        // warning, but 1 m in a casing of 1.1 by 1.1 does not. With price option 1, type 9 is too
        // small at 1 m and too large at 1.8 m.
        int code;
    } cases[] = {
        {{{diameter, 1}, {casing, 0}}, QUENDO_WHEEL_PRICE_RANGE},
        {{{diameter, 2.6}}, QUENDO_WHEEL_PRICE_RANGE},
        {{{diameter, 1}, {width, 1.1}, {height, 1.1}}, QUENDO_OK},
        {{{diameter, 0.7}}, QUENDO_OK},
        {{{diameter, 1}, {rotorType, 9}, {priceOption, 1}}, QUENDO_WHEEL_PRICE_OPTION_SMALL},
        {{{diameter, 1.8}, {rotorType, 9}, {priceOption, 1}}, QUENDO_WHEEL_PRICE_OPTION_LARGE},
        {{{diameter, 2}, {rotorType, 7}, {priceOption, 1}}, QUENDO_WHEEL_PRICE_TYPE7_LARGE},
        {{{diameter, 1.2}, {rotorType, 7}}, QUENDO_OK},
    };
    for (const auto& [changes, code] : cases) {
        const WheelPriceAnswer answer = getWheelPrice(costModelWheel, changes);
        EXPECT_EQ(answer[QUENDO_RESULT_CODE], code) << answer.orderCode;
        // A warning leaves the price in place, unlike the refusals in the next test, so a caller
        // must not take every code other than QUENDO_OK for a missing result.
        EXPECT_GT(answer[rotorPrice], 0) << answer.orderCode;
    }
}

TEST(WheelPrice, RefusalClearsTheResultsAndLeavesTheOrderCode) {
    // What is refused depends on the combination. Material 9 is refused for standardWheel as it
    // stands, yet priced in construction 5 by PricesSomeDifferentWheelsAlike. Construction 5.2 is
    // refused here, while costModelWheel accepts 3.4 there and costs the same as without it.
    const std::pair<Variant, int> cases[] = {
        {{largeWheel, {{material, 9}}}, QUENDO_EQ_HYBRID_SIEVE_NOT_SUPPORTED},
        {{largeWheel, {{material, 2}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{standardWheel, {{material, 9}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{standardWheel, {{material, 4}, {construction, 5}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{standardWheel, {{construction, 4}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{standardWheel, {{construction, 5.2}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{costModelWheel, {{material, 8}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{costModelWheel, {{casing, 2}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {{costModelWheel, {{rotorType, 3}}}, QUENDO_COMBINATION_NOT_AVAILABLE},
    };
    for (const auto& [wheel, code] : cases) {
        const WheelPriceAnswer answer = getWheelPrice(wheel.request, wheel.changes);
        // The expected array has the code in its first element and zeros in the rest, so comparing
        // whole arrays catches any figure left behind by a calculation that was broken off.
        EXPECT_EQ(answer.results, decltype(answer.results){static_cast<double>(code)}) << answer.orderCode;
        EXPECT_STREQ(answer.orderCode, "untouched");
    }
}

TEST(WheelPrice, UnsoundFiguresComeUnderCode51) {
    const WheelPriceAnswer negative = getWheelPrice(standardWheel, {{construction, 2}, {diameter, 3}, {casing, 0}});
    EXPECT_EQ(negative[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
    // The negative price stays in the results beside the code, so this code, unlike a refusal,
    // does not mean that the figures are cleared.
    EXPECT_LT(negative[rotorPrice], 0);

    EXPECT_EQ(getWheelPrice(largeWheel, {{width, NAN}, {height, 3}})[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
    // A diameter of 2.6 alone gives the range warning in CostModelWarnsBesideCompleteFigures. With
    // a discount that is not a number as well, the unsound result has to take precedence over that
    // warning.
    EXPECT_EQ(getWheelPrice(costModelWheel, {{diameter, 2.6}, {discount, NAN}})[QUENDO_RESULT_CODE],
              QUENDO_NO_SOUND_RESULT);
}

TEST(WheelPrice, NamesASmallRotorWithoutCasingInAKeyThatHasTheRoom) {
    // The key is taken by value, so each call writes into its own copy and the returned string
    // shows what became of it.
    const auto keyAfter = [](std::string key, double casingCode) {
        getWheelPrice(standardWheel, {{construction, 5}, {casing, casingCode}}, key.data());
        return key;
    };
    // Compared as a C string because the std::string keeps its length of 5 after the shorter name
    // and its terminator are written into it.
    EXPECT_STREQ(keyAfter("wheel", 0).c_str(), "EN");
    EXPECT_EQ(keyAfter("wheel", 1), "wheel");
    // One character and its terminator make two bytes, but "EN" needs three, so the key has to
    // stay as it was.
    EXPECT_EQ(keyAfter("w", 0), "w");
    getWheelPrice(standardWheel, {{construction, 5}, {casing, 0}}, const_cast<char*>("EN"));  // writing would crash
}

TEST(WheelOrderCode, SpellsOutTheRequest) {
    // Elements left out at the end of a request are 0. Values without a letter of their own appear
    // as "Not Valid" within the code, and a casing without a given size gets one from the
    // diameter: 2.5 m becomes 2650x2650.
    const std::pair<WheelPriceRequest, const char*> cases[] = {
        {{1, 2.0, 0.0018, 0.2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 6}, "EVE2000H-200-018-2OO-0-220"},
        {{1, 2.0, 0.0018, 0.2, 0, 13, 2.14, 2.14, 6, 0, 0, 0, 0, 0, 0, 0, 0, 6}, "EQE2140x2140-2000H-018-6D0OO-0000-2"},
        {{0, 0.4, 0.002, 0.12, 0, 0, 0, 0, 2, 0, 0, 0, 0, 111, 0, 0, 0, 5}, "ENA0400H--020-2TS-1-30"},
        {{0, 2.01, 0.002, 0.3, 0, 4, 0, 0, 2, 0, 0, 0, 0, 1100}, "WA2010H-200-020-2-0-220"},
        {{0, 2.5, 0.002, 0.2, 0, 1, 0, 0, 2, 18, 3, 0, 1, 1000001}, "BA2650x2650-2500H-020-2J0DB-4Not ValidRI-0"},
        {{1, 1.2, 0.0018, 0.2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "OE1200H-200-018-7OO-0-220"},
        {{1, 1.2, 0.0018, 0.2, 0, 1, 1.3, 1.3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "EE1300x1300-1200H-018-7B0OO-0000-A"},
        {{0, 1, 0.002, 0.2, 0, 2, 0, 0, 2, 3, 0, 5, 0, 100000, 0, 0, 0, 3},
         "EA0000x0000-1000H-020-20XCI-Not Valid000-A"},
        {{0, 1, 0.002, 0.2, 1, 1, 0, 0, 2, 10, 1, 0, 1, 0, 0, 0, 0, 3, 1}, "EA1050x1050-1000H-020-2E0OO-AAR0-B"},
        {{0, 1, 0.002, 0.2, 1, 1, 0, 0, 2, 9, 1, 0, 1, 0, 0, 0, 0, 3, 1}, "EA1050x1050-1000H-020-2E0OO-9API-B"},
    };
    // The result code is left unchecked, since some of these requests are nonsense and their
    // spelling is all that matters here.
    for (const auto& [request, orderCode] : cases) EXPECT_STREQ(getWheelPrice(request).orderCode, orderCode);
}

TEST(WheelOrderCode, TheLongestFillsItsRoom) {
    WheelPriceRequest nonsense;
    // A sign, fifteen significant digits and a three-digit exponent make a long text wherever such
    // a number is printed.
    nonsense.fill(-1.23456789012345e300);
    const WheelPriceAnswer answer = getWheelPrice(nonsense, {{material, 0}, {construction, 3}});
    // Equality, with 1 for the terminator, holds the constant to the exact need: a longer code
    // would overrun a caller's buffer, and a shorter one would show that the constant is out of
    // date.
    EXPECT_EQ(std::string(answer.orderCode).size() + 1, QUENDO_WHEEL_ORDER_CODE_ROOM);
}

}  // namespace
}  // namespace quendo::test
