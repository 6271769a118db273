// Where GET_PRICE, GET_KORVIL and GET_PRICECOMPONENT differ, what they refuse, and what they do with a host's memory.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/plate_prices.hpp"

namespace quendo::test {
namespace {

// Runs the same requests through three entry points, so that what each of them refuses shows side
// by side. A refused request may leave nothing but its code: the whole result array is compared
// with one that is zero after its first element, and the order code must still read as it did
// before the call. Two later tests call GET_PRICECOMPONENT directly, because there the key, the
// data arrays and the buffers belong to the caller, and compare its answer with the catalogue's.
void expectOutcome(const PlatePriceAnswer& answer, int code) {
    EXPECT_EQ(answer[QUENDO_RESULT_CODE], code);
    if (code == QUENDO_OK) return;
    EXPECT_EQ(answer.results, PlatePriceResults{static_cast<double>(code)});
    EXPECT_EQ(answer.orderCode(), "untouched");
}

TEST(PlatePriceExports, RefuseLessFromOneToTheNext) {
    const auto expectCodes = [](const char* key, PlatePriceChanges changes, int price, int korvil, int component) {
        SCOPED_TRACE(key);
        expectOutcome(getPrice(key, changes), price);
        expectOutcome(getKorvil(key, changes), korvil);
        expectOutcome(getComponentPrice(key, changes), component);
    };
    expectCodes("K0600/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 7}, {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1}}, 1103, 0, 0);
    expectCodes("K0650/2.7/E", {{QUENDO_PRICE_IN_VARIANT, 7}, {QUENDO_PRICE_IN_CLOSED_EDGES, 1}}, 1103, 1000, 0);
    expectCodes("K21200/2.7/E", {{QUENDO_PRICE_IN_CONSTRUCTION, 1}}, 1103, 0, 0);
    expectCodes("K21200/2.3/E", {{QUENDO_PRICE_IN_CONSTRUCTION, 1}}, 1000, 1000, 0);
    expectCodes("K21200/2.0/E", {{QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1}}, 1103, 1103, 1103);
    expectCodes("K21000/2.0/E", {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 3}}, 1103, 1103, 1103);
    // GET_PRICECOMPONENT takes its figures from the caller, so a key outside the catalogue does
    // not stop it. The last two keys show that a double-series key must match exactly: a blank in
    // front or lower case makes it unknown.
    for (const char* key : {"", "ENDDATA", "K21800/2.0/E", " K21200/2.7/E", "k21200/2.7/e"}) {
        expectCodes(key, {}, 1000, 1000, 0);
    }
    // A single-series key may have blanks in front. Two blanks and 11 characters of key end at 13,
    // and blanks follow up to 17, so the first 15 characters hold just the key and blanks.
    expectCodes("  K0600/2.7/E    beyond 15 characters", {}, 0, 0, 0);
}

TEST(PlatePriceExports, ReportFiguresThatAreNotFinite) {
    for (const char* key : {"K0600/2.7/E", "K21200/2.7/E"}) {
        // Unlike a refusal, this code leaves the figures in place: the list price does not depend
        // on the discount and stays, while the net price carries the NaN.
        const PlatePriceAnswer answer = getPrice(key, {{QUENDO_PRICE_IN_DISCOUNT_PERCENT, NAN}});
        EXPECT_EQ(answer[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
        EXPECT_EQ(answer[QUENDO_PRICE_OUT_PACK_PRICE], getPrice(key)[QUENDO_PRICE_OUT_PACK_PRICE]);
        EXPECT_TRUE(std::isnan(answer[QUENDO_PRICE_OUT_PACK_PRICE_NET]));
    }
    ComponentData equalLengths;
    // A module's price runs along a line between two lengths; with both the same, its slope
    // divides by 0.
    equalLengths.priceRow[QUENDO_PRICE_ROW_LENGTH_2] = equalLengths.priceRow[QUENDO_PRICE_ROW_LENGTH_1];
    EXPECT_EQ(getComponentPrice("K0600/2.7/E", {}, equalLengths)[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
}

TEST(PlatePriceExports, NeedTheStatedRoomForTheLongestOrderCode) {
    const double longNumber = -1.23456789012345e200;
    const PlatePriceAnswer answer = getComponentPrice("K21200/123/EE", {{QUENDO_PRICE_IN_VARIANT, longNumber},
                                                                        {QUENDO_PRICE_IN_CONSTRUCTION, longNumber},
                                                                        {QUENDO_PRICE_IN_PACK_LENGTH, -longNumber},
                                                                        {QUENDO_PRICE_IN_EXCHANGER_COUNT, 2}});
    // A pack that is built has a length above 0, so its two lengths have no minus sign.
    EXPECT_EQ(answer.orderCode().size() + 1 + 2, QUENDO_PLATE_ORDER_CODE_ROOM);
}

TEST(ComponentPrice, AgreesWithTheCatalogueGivenItsData) {
    const PlatePriceChanges changes = {{QUENDO_PRICE_IN_EXCHANGER_COUNT, 2}, {QUENDO_PRICE_IN_PACK_LENGTH, 2.5}};
    const PlatePriceAnswer component = getComponentPrice("K0600/2.7/E", changes);
    EXPECT_EQ(component.results, getPrice("K0600/2.7/E", changes).results);
    EXPECT_EQ(component.orderCode(), "2x2XKA0600-2500-027-2EOO-0-2-0-2500");
}

TEST(ComponentPrice, ReadsAnArrayFromItsLowerBoundAndTrimsTheKey) {
    const ComponentData data;
    // The pointer is at element 1 and the lower bound is 1 too, so element n is still found as n.
    // Counting from 0 would take each figure from its neighbour.
    const QuendoArrayDescriptor fromOne = {&data.priceRow[1], {}, 1};
    const auto packPrice = [&](char* key) {
        PlatePriceAnswer answer;
        GET_PRICECOMPONENT(nullptr, nullptr, platePriceInputs().data(), key, nullptr, nullptr, answer.results.data(),
                           answer.buffer.data(), data.techData.data(), &fromOne);
        return answer[QUENDO_PRICE_OUT_PACK_PRICE];
    };
    char key[] = "  K0600/2.7/E ";
    EXPECT_EQ(packPrice(key), 1967);
    EXPECT_STREQ(key, "K0600/2.7/E");
    EXPECT_EQ(packPrice(const_cast<char*>("K0600/2.7/E")), 1967);  // a constant is not written to
}

TEST(ComponentPrice, NeedsNoDataForTheDoubleSeriesAndWithholdsThePricesOfItsNarrowestSpacing) {
    char key[] = "K20600/1.9/E";
    PlatePriceAnswer answer;
    GET_PRICECOMPONENT(nullptr, nullptr, platePriceInputs().data(), key, nullptr, nullptr, answer.results.data(),
                       answer.buffer.data(), nullptr, nullptr);
    PlatePriceAnswer expected = getPrice(key);
    // Guards the next line: if the catalogue had no price here either, setting both prices to 0
    // would prove nothing.
    EXPECT_GT(expected[QUENDO_PRICE_OUT_PACK_PRICE], 0);
    expected.results[QUENDO_PRICE_OUT_PACK_PRICE] = expected.results[QUENDO_PRICE_OUT_PACK_PRICE_NET] = 0;
    EXPECT_EQ(answer.results, expected.results);
    EXPECT_EQ(answer.orderCode(), expected.orderCode());
}

}  // namespace
}  // namespace quendo::test
