// Model keys and the rows of the catalogue; on Windows the rows come out of the string resources.
#include "frame/model_rows.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/model_keys.hpp"

namespace quendo {
namespace {

TEST(ModelKeys, TheDoubleSeriesIsToldByItsForm) {
    for (const char* key : {"K21200/2.7/E", "K20500/1.9/E", "Q1201"}) EXPECT_TRUE(IS_DOUBLE_MODEL_KEY(key)) << key;
    // These are near misses: a stop after the prefix, a size of three digits after "K2", a size of
    // zero, small letters, a leading blank and a missing spacing. No blanks are trimmed here.
    for (const char* key : {"", "K2", "K2000/3.3/E", "K20000/1.0/E", "k21200/2.7/E", " K21200/2.7/E", "K21200"}) {
        EXPECT_FALSE(IS_DOUBLE_MODEL_KEY(key)) << key;
    }
}

TEST(ModelKeys, SizeAndSpacingComeFromWholeColumnsOnly) {
    // A part that is cut off counts as 0, not as the number read so far: "K21200/2." has no
    // spacing, and "K212" not even a size.
    const struct {
        const char* key;
        double size, spacing;
    } cases[] = {{"K21200/2.7/E", 1200, 2.7}, {"K22400/10.0/E", 2400, 10}, {"K21200/2.", 1200, 0}, {"K212", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PARSE_KEY_SIZE_SPACING(c.key).plateSize, c.size) << c.key;
        EXPECT_EQ(PARSE_KEY_SIZE_SPACING(c.key).plateSpacing, c.spacing) << c.key;
    }
}

TEST(ModelRows, TheEmbeddedRowsEqualTheirSource) {
    const struct {
        const char* file;
        int firstId, lastId;
    } tables[] = {{CATALOGUE_FOLDER "/technical_rows.csv", 16001, 16376},
                  {CATALOGUE_FOLDER "/price_rows.csv", 8001, 8353}};
    // One buffer serves all rows, so a row is compared before the next one is loaded.
    platform::ResourceBuffer buffer;
    for (const auto& table : tables) {
        std::ifstream source(table.file);
        int id = table.firstId;
        for (std::string line; std::getline(source, line); ++id) ASSERT_EQ(LOAD_MODEL_ROW(id, buffer), line);
        // Catches a source with too few or too many lines. A file that cannot be opened fails here
        // as well, since id is then still the first one.
        EXPECT_EQ(id, table.lastId + 1);
        // After the loop id is one past the last row; this and the next line show that ids on
        // either side of the table give an empty row.
        EXPECT_EQ(LOAD_MODEL_ROW(id, buffer), "");
        EXPECT_EQ(LOAD_MODEL_ROW(table.firstId - 1, buffer), "");
    }
}

TEST(ModelRows, FieldsLandInTheirPlaces) {
    // Blanks around the key are ignored. value() throws if the row is not found, which ends the
    // test.
    const TECH_ROW row = findSingleSeriesRow(" J0200/1.5/A ").value();
    EXPECT_EQ(row.modelKey, "J0200/1.5/A");
    EXPECT_EQ(row.channelType, 2);
    EXPECT_EQ(row.surfaceType, 'D');
    // The numbers are compared exactly, so both sides must be the double nearest to the written
    // decimal.
    const std::pair<Real, double> numbers[] = {
        {row.plateConductivity, 180}, {row.embossAngle, 14},       {row.plateThickness, 0.125},
        {row.hotFlowLength, 0.236},   {row.coldFlowLength, 0.267}, {row.coldPlateSpacing, 1.5},
        {row.hotChannelPitch, 74},    {row.coldChannelPitch, 75},  {row.embossDepth, 0.0005},
        {row.embossPitch, 2.4},       {row.moduleEndAllowance, 1}, {row.diagonal, 283},
        {row.maxModuleLength, 600},   {row.minModuleLength, 50},   {row.plateMass, 0.039},
        {row.moduleFrameMass, 1.5},
    };
    for (const auto& [number, expected] : numbers) EXPECT_EQ(number, expected);

    // It is found wherever it stands in its table.
    const PRICE_ROW_NUMBERS prices = FIND_PRICE_ROW({.modelKey = "K0200/1.6/A", .id = row.id}).value();
    EXPECT_EQ(prices.first.length, 100);
    EXPECT_EQ(prices.first.priceB, 61.9);
    EXPECT_EQ(prices.second.length, 300);
    EXPECT_EQ(prices.second.priceD, 142.8);
}

TEST(ModelRows, OnlyAWholeKeyOfTheRightSeriesIsFound) {
    // Neither part of a key nor a key with more text after a comma may match, and the last one has
    // the right form but names no model.
    for (const char* key : {"", "ENDDATA", "K0200/1.6", "k0200/1.6/a", "K0200/1.6/A,  5", "K0650/2.7/E"}) {
        EXPECT_FALSE(findSingleSeriesRow(key) || hasDoubleSeriesRow(key) || FIND_PRICE_ROW({key})) << key;
    }
    // A key of the other series is refused by both lookups, even though it is well formed.
    EXPECT_FALSE(findSingleSeriesRow("K20500/1.9/E"));
    EXPECT_FALSE(hasDoubleSeriesRow("Y0850/7.5/E"));
    EXPECT_TRUE(hasDoubleSeriesRow("K20500/1.9/E") && hasDoubleSeriesRow("K23000/6.0/E"));
}

TEST(ModelRows, TheModuleLimitShortensFiveModels) {
    // The same row is passed in all four calls, so a different result comes from the key text and
    // the flag alone. With the flag set the limit drops from 1200 to 800; small letters or another
    // spacing leave it at 1200.
    const TECH_ROW row = findSingleSeriesRow("K0600/2.7/E").value();
    EXPECT_EQ(longestModuleOf(row, "  K0600/2.7/E ", 1), 800);
    EXPECT_EQ(longestModuleOf(row, "K0600/2.7/E", 0), 1200);
    EXPECT_EQ(longestModuleOf(row, "k0600/2.7/e", 1), 1200);
    EXPECT_EQ(longestModuleOf(row, "K0600/4.5/E", 1), 1200);
}

TEST(ModelRows, EverySingleSeriesModelCanBePriced) {
    // Stops before the first row of the double series, because only single series models have
    // their prices looked up this way.
    for (int id = firstTechnicalRowId; id < firstDoubleSeriesRowId; ++id) {
        const TECH_ROW row = technicalRowAt(id).value();
        const std::optional<PRICE_ROW_NUMBERS> prices = FIND_PRICE_ROW(row);
        // The prices are dereferenced below, so a model without them must end the test here.
        ASSERT_TRUE(prices) << row.modelKey;
        // The first price point has to lie at a shorter length than the second, as 100 and 300 do
        // for K0200/1.6/A.
        EXPECT_LT(prices->first.length, prices->second.length) << row.modelKey;
        EXPECT_LT(prices->first.priceA, prices->second.priceA) << row.modelKey;
        EXPECT_LT(row.minModuleLength, row.maxModuleLength) << row.modelKey;
    }
    // The last id of the table holds no model, so the result is empty and not a row.
    EXPECT_FALSE(technicalRowAt(lastTechnicalRowId));
}

}  // namespace
}  // namespace quendo
