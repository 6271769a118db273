// The plate selection run, held against the exports that rate and price one model.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/support/ole_string.hpp"
#include "tests/support/plate_prices.hpp"
#include "tests/support/selections.hpp"

namespace quendo::test {
namespace {

// Runs the selection over whole series and compares its entries with what the rating and price
// exports answer for a single model. An entry starts with the order code, or with the model key if
// the model failed, and then holds its figures as text or the code of the failure. Figures have
// the same order as the rating results but start later, so a result index becomes a position in
// the entry once the offset is subtracted. The tests build a request, change single inputs, limits
// or options, and run it again.
double figureOf(const Entry& entry, int resultIndex) {
    return std::stod(entry.at(resultIndex - QUENDO_PLATE_FIELD_OFFSET));
}
double priceOf(const Entry& entry) { return std::stod(entry.at(QUENDO_PLATE_FIELD_PRICE)); }

// The limit is held against the diagonal of the model. A side of 600 has 600 × √2 = 848.5, so 850
// lets it in and keeps the list short.
PlateSelection smallModels(const char* seriesFilter, double maxDiagonal = 850) {
    PlateSelection selection{seriesFilter, plateInputs(0.5, 0.8)};
    selection.limits[QUENDO_PLATE_LIMIT_MAX_DIAGONAL] = maxDiagonal;
    return selection;
}

/// The entry whose order code or key begins so; an empty one when there is none.
Entry findEntry(const PlateSelection& selection, const std::string& start) {
    for (const Entry& entry : entriesOf(selection.run())) {
        // The first match in the order of the list wins, so "GA0600" stands for the narrowest
        // spacing, 8.0, and not for all three.
        if (entry[0].starts_with(start)) return entry;
    }
    return {};
}

TEST(PlateSelection, AnEntryAgreesWithTheRatingAndThePriceOfItsModel) {
    const std::pair<const char*, const char*> models[] = {
        {"K0200/1.6/A", "KA0200-0800-016"},
        {"K0600/2.7/E", "KA0600-0800-027"},
        {"G0600/8.0/E", "GA0600-0800-080"},
        {"K20600/3.0/E", "K2A0600-0800-030"},
    };
    PlateSelection selection = smallModels("K,G,K2");
    selection.inputs[QUENDO_PLATE_IN_COLD_FLOW] = 0.6;
    selection.inputs[QUENDO_PLATE_IN_HOT_STATIC_PRESSURE] = 40;
    // Set for all four models in the selection, while the price requests below set it for K0600
    // alone.
    selection.inputs[QUENDO_PLATE_IN_MODULE_LIMIT_FLAG] = 1;
    for (const auto& [key, orderCode] : models) {
        PlateResults expected = ratePlate(key, selection.inputs);
        const PlatePriceAnswer price =
            getKorvil(key, {{QUENDO_PRICE_IN_VARIANT, 2},
                            {QUENDO_PRICE_IN_PACK_LENGTH, 0.8},
                            {QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, std::string(key).starts_with("K0600")}});
        // The entry takes its mass from the price and not from the rating, so the rated mass is
        // replaced before the comparison.
        expected[QUENDO_PLATE_OUT_EXCHANGER_MASS] = price[QUENDO_PRICE_OUT_EXCHANGER_MASS];
        // Adds the offset that figureOf subtracts, so that the loop below also covers the price.
        expected[QUENDO_PLATE_FIELD_OFFSET + QUENDO_PLATE_FIELD_PRICE] = price[QUENDO_PRICE_OUT_PACK_PRICE];

        const Entry entry = findEntry(selection, orderCode);
        ASSERT_EQ(entry.size(), 1 + QUENDO_PLATE_FIELD_COUNT) << key;
        // A model whose rating ends in a warning keeps its figures, and the code is attached to
        // the order code.
        EXPECT_EQ(entry[0], price.orderCode() + (expected[QUENDO_RESULT_CODE] == QUENDO_OK ? "" : "&1102"));
        for (int index = QUENDO_PLATE_OUT_HOT_FLOW; index <= QUENDO_PLATE_OUT_RATING_EFFICIENCY; ++index) {
            // The tolerance is relative, so an expected 0 must be met exactly.
            EXPECT_NEAR(figureOf(entry, index), expected[index], 1e-14 * std::abs(expected[index])) << key << index;
        }
        // Numbers are written with a blank for the sign and without a zero before the point.
        EXPECT_EQ(entry[1], " .5");
    }
}

TEST(PlateSelection, FilterAndMaterialChooseTheSeries) {
    const struct {
        const char* filter;
        double material, construction;
        std::set<std::string> series;
    } cases[] = {
        {"K", 0, 2, {"K"}}, {"K2", 0, 2, {"K2"}},    {"M,I,G", 1, 2, {"M", "G"}},
        {"k,m", 0, 2, {}},  {"K,I,K2", 4, 2, {"I"}}, {"K,I", 4, 1, {}},
        {"", 0, 2, {}},
    };
    for (const auto& c : cases) {
        PlateSelection selection = smallModels(c.filter);
        selection.options = {c.material, 2, c.construction};
        std::set<std::string> series;
        // The series is read back from the order code: K2A0600 gives K2 and KA0600 gives K, told
        // apart by the second character.
        for (const Entry& entry : entriesOf(selection.run()))
            series.insert(entry[0].substr(0, entry[0][1] == '2' ? 2 : 1));
        EXPECT_EQ(series, c.series) << c.filter;
    }
}

TEST(PlateSelection, ModelsThatAreNotOfferedAreNotListed) {
    // Sizes 200 and 300 have 8 and 14 models, of which four are held back.
    EXPECT_EQ(entriesOf(smallModels("K", 424).run()).size(), 18);
    // Diagonals are compared as rounded: a side of 200 has 282.8, which counts as 283 and misses
    // 282, while a side of 300 has 424.3 and still passes at 424.
    EXPECT_EQ(smallModels("K", 282).run(), "");
    const std::string doubles = PlateSelection{"K2"}.run();
    EXPECT_NE(doubles.find("K2A1700"), std::string::npos);
    EXPECT_EQ(doubles.find("A1800"), std::string::npos);
}

// The limits are taken from the model's own figures. Each row first sets a value that still admits
// the model and then moves it by the outward step: down for a maximum, up for a minimum. A
// diagonal or pressure loss equal to its limit is admitted, but a price equal to its limit is not,
// since price + 1 - 1 already drops the model.
TEST(PlateSelection, EachLimitDropsAModelJustBeyondIt) {
    PlateSelection wide = smallModels("G");
    // Sets the cold flow apart, so that the two sides differ in loss and efficiency and a limit
    // held against the wrong side shows up.
    wide.inputs[QUENDO_PLATE_IN_COLD_FLOW] = 0.6;
    const PlateResults rating = ratePlate("G0600/8.0/E", wide.inputs);
    const double price = priceOf(findEntry(wide, "GA0600-0800-080"));
    const struct {
        int limit;
        double value, outward;
        std::uint8_t selector = 0;
    } cases[] = {
        {QUENDO_PLATE_LIMIT_MAX_DIAGONAL, 849, -1},
        {QUENDO_PLATE_LIMIT_MIN_PRESSURE_LOSS, -rating[QUENDO_PLATE_OUT_HOT_PRESSURE], 1e-9},
        {QUENDO_PLATE_LIMIT_MAX_PRESSURE_LOSS, -rating[QUENDO_PLATE_OUT_COLD_PRESSURE], -1e-9},
        {QUENDO_PLATE_LIMIT_MIN_EFFICIENCY_PERCENT, 100 * rating[QUENDO_PLATE_OUT_COLD_EFFICIENCY] - 1e-9, 1e-8},
        {QUENDO_PLATE_LIMIT_MIN_EFFICIENCY_PERCENT, 100 * rating[QUENDO_PLATE_OUT_HOT_EFFICIENCY] - 1e-9, 1e-8, 1},
        {QUENDO_PLATE_LIMIT_MAX_PRICE, price + 1, -1},
    };
    for (const auto& c : cases) {
        PlateSelection selection = wide;
        // With 0 the efficiency limit applies to the cold side, with 1 to the hot side.
        selection.efficiencySelector = c.selector;
        selection.limits[c.limit] = c.value;
        EXPECT_FALSE(findEntry(selection, "GA0600-0800-080").empty()) << c.limit;
        selection.limits[c.limit] += c.outward;
        EXPECT_TRUE(findEntry(selection, "GA0600-0800-080").empty()) << c.limit;
    }
}

TEST(PlateSelection, EveryKindOfDamperIsPricedButNotHeldAgainstTheLimit) {
    // The price export gets only the last two digits: 1, 101, 1001 and 1101 are all priced as 1,
    // the other four as 11.
    for (const int damperCode : {1, 101, 1001, 1101, 11, 111, 1011, 1111}) {
        PlateSelection selection = smallModels("G");
        selection.inputs[QUENDO_PLATE_IN_DAMPER_CODE] = damperCode;
        // The damper height is known only after the rating, so the entry is fetched first and its
        // height goes into the price request.
        const Entry entry = findEntry(selection, "GA0600");
        const PlatePriceAnswer price = getKorvil(
            "G0600/8.0/E", {{QUENDO_PRICE_IN_VARIANT, 2},
                            {QUENDO_PRICE_IN_PACK_LENGTH, 0.8},
                            {QUENDO_PRICE_IN_DAMPER_CODE, damperCode % 100},
                            {QUENDO_PRICE_IN_DAMPER_HEIGHT, figureOf(entry, QUENDO_PLATE_OUT_DAMPER_HEIGHT)}});
        EXPECT_GT(price[QUENDO_PRICE_OUT_DAMPER_PRICE], 0);
        EXPECT_EQ(priceOf(entry), price[QUENDO_PRICE_OUT_PACK_PRICE] + price[QUENDO_PRICE_OUT_DAMPER_PRICE]);

        // Leaves room for the pack but not for the damper on top. The entry must still be listed,
        // with the full price unchanged.
        selection.limits[QUENDO_PLATE_LIMIT_MAX_PRICE] = price[QUENDO_PRICE_OUT_PACK_PRICE] + 1;
        EXPECT_EQ(findEntry(selection, "GA0600"), entry) << damperCode;
    }
}

// Failed models keep their place in the list under their key, since they have no order code, and
// the code takes the place of the figures.
TEST(PlateSelection, AModelThatCannotBeRatedOrPricedIsListedWithItsCode) {
    PlateSelection noSuchDamper = smallModels("K", 283);
    noSuchDamper.inputs[QUENDO_PLATE_IN_DAMPER_CODE] = 1001;
    EXPECT_TRUE(noSuchDamper.run().starts_with("K0200/1.6/A;1010_K0200/1.6/C;1010_"));

    // Three exchangers can be rated, as the first check shows, so the code 1103 in the entry comes
    // from the pricing.
    PlateSelection threeDoubles = smallModels("K2");
    threeDoubles.inputs[QUENDO_PLATE_IN_EXCHANGER_COUNT] = 3;
    EXPECT_EQ(ratePlate("K20600/3.0/E", threeDoubles.inputs)[QUENDO_RESULT_CODE], QUENDO_OK);
    EXPECT_EQ(findEntry(threeDoubles, "K20600/3.0"), (Entry{"K20600/3.0/E", "1103"}));

    PlateSelection noDifference = smallModels("G");
    // Both air streams then start at the same temperature, which leaves nothing to recover and
    // makes each of the three models fail.
    noDifference.inputs[QUENDO_PLATE_IN_COLD_TEMPERATURE] = winter.exhaust.temperature;
    EXPECT_EQ(noDifference.run(), "G0600/8.0/E;51_G0600/9.5/E;51_G0600/11.0/E;51");

    PlateSelection noVariant = smallModels("G");
    // A variant that is not a number is reported for each model with the same code, not as a
    // refusal of the whole request.
    noVariant.options[QUENDO_PLATE_OPTION_VARIANT] = NAN;
    EXPECT_EQ(noVariant.run(), noDifference.run());
}

TEST(PlateSelection, AFailedModelLeavesNoTraceOnTheNext) {
    // The narrow spacings cool this supply air below its dew point; the wide ones do not.
    PlateSelection selection = smallModels("K2");
    selection.inputs = plateInputs(0.5, 0.8, {{22, 0.008}, {33, 0.0205}});
    const std::vector<Entry> entries = entriesOf(selection.run());
    // Leaves out the last entry, which has to succeed. At least one failure must come before it,
    // or the comparison below would prove nothing.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end() - 1, [](const Entry& entry) { return entry[1] == "51"; }));
    // The rating export handles this model alone, so a value left over from a failed neighbour
    // would show as a difference.
    EXPECT_NEAR(figureOf(entries.back(), QUENDO_PLATE_OUT_COLD_TEMPERATURE),
                ratePlate("K20600/6.0/E", selection.inputs)[QUENDO_PLATE_OUT_COLD_TEMPERATURE], 1e-12);
}

TEST(PlateSelection, ARefusedRequestIsAnsweredWithItsCodeAlone) {
    const struct {
        int input;
        double value;
        const char* answer;
    } cases[] = {
        {QUENDO_PLATE_IN_COLD_FLOW, NAN, "1004"},         {QUENDO_PLATE_IN_HOT_FLOW, 0, "1001"},
        {QUENDO_PLATE_IN_HOT_WATER_CONTENT, 0.1, "1007"}, {QUENDO_PLATE_IN_COLD_WATER_CONTENT, 0.1, "1008"},
        {QUENDO_PLATE_IN_AIR_PRESSURE, 0, "1009"},
    };
    // Declared outside the loop so that the faults add up: in the last row all five are present
    // and 1009 is answered. The rows therefore cannot be reordered.
    PlateSelection selection{"K"};
    for (const auto& c : cases) {  // each fault outranks those before it
        selection.inputs[c.input] = c.value;
        EXPECT_EQ(selection.run(), c.answer);
    }
}

TEST(PlateSelection, TheOleVariantReplacesItsStringByTheSameText) {
    const PlateSelection selection = smallModels("G,K2");
    // Starts with a text, so that an answer appended to it, and not put in its place, would be
    // noticed.
    OleString list("an earlier answer");
    OleString filter(selection.seriesFilter);
    GET_CALCULATIONALL(selection.inputs.data(), list.byReference(), 0, filter.byReference(), selection.limits.data(),
                       selection.options.data());
    EXPECT_EQ(list.text(), selection.run());
    // The filter is also passed by reference, but must come back unchanged.
    EXPECT_EQ(filter.text(), selection.seriesFilter);
}

}  // namespace
}  // namespace quendo::test
