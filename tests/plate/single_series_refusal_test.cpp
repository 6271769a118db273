// GET_CALCULATION for the single series: keys, and requests that it cannot rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

using Changes = std::vector<std::pair<int, double>>;

// Rates the key at a flow of 0.5 and a pack length of 1 after applying the changes in order. The
// elements are plain int here, so that a loop can also pass each input by its number.
PlateResults rateWith(const char* key, const Changes& changes) {
    PlateInputs inputs = plateInputs(0.5, 1);
    for (const auto& [element, value] : changes) inputs[element] = value;
    return ratePlate(key, inputs);
}

constexpr int hotFlow = QUENDO_PLATE_IN_HOT_FLOW, coldFlow = QUENDO_PLATE_IN_COLD_FLOW;
constexpr int hotWater = QUENDO_PLATE_IN_HOT_WATER_CONTENT, coldWater = QUENDO_PLATE_IN_COLD_WATER_CONTENT;
constexpr int length = QUENDO_PLATE_IN_PACK_LENGTH, count = QUENDO_PLATE_IN_EXCHANGER_COUNT;
constexpr int damper = QUENDO_PLATE_IN_DAMPER_CODE;
constexpr const char* usualKey = "K0600/2.7/E";

// Most rows carry more than one fault and so fix the order of the checks: air pressure and water
// content come before the key, the key before the flows, and the flows before the exchanger count.
// The rows with an empty key show the first step, since they report the air's fault and not 1000.
// K21200/2.7/E is a valid double key, but with a leading blank or in lower case it is unknown,
// although single keys allow both.
TEST(SingleSeriesRefusal, GivesTheFirstFaultsCodeAndNothingElse) {
    const struct {
        int code;
        const char* key;
        Changes changes;
    } refusals[] = {
        {1009, "", {{QUENDO_PLATE_IN_AIR_PRESSURE, 0}, {hotWater, 0.2}}},
        {1007, "", {{hotWater, 0.153}, {coldWater, 0.01}}},
        {1008, "", {{hotWater, 0.02}, {coldWater, 0.01}}},
        {1007, "", {{hotWater, 0.02}}},
        {1000, "K0600/2.8/E", {{hotFlow, 0}}},
        {1000, " K21200/2.7/E", {}},
        {1000, "k21200/2.7/e", {}},
        {1000, "ENDDATA", {}},
        {1001, usualKey, {{hotFlow, NAN}, {coldFlow, 0}}},
        {1004, usualKey, {{coldFlow, -1}, {count, 0}}},
        {1103, usualKey, {{count, 0}}},
        {1103, usualKey, {{count, 3.5}}},
        {1103, "N/1.8/A", {{count, 2}}},
        {1103, usualKey, {{length, 0.045}, {damper, 1}}},
        {1010, usualKey, {{length, 0.19}, {damper, 1}}},
        {1010, "K0300/3.0/A", {{damper, 1001}}},
        {51, usualKey, {{QUENDO_PLATE_IN_LEAKAGE_MODE, 1}, {QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, 6000}}},
        {1101, usualKey, {{hotWater, -0.01}}},
        // At flows of 13.5:1, the correction would take the supply air's efficiency below 0.
        {51,
         usualKey,
         {{hotFlow, 1.35},
          {coldFlow, 0.1},
          {hotWater, 0},
          {coldWater, 0},
          {QUENDO_PLATE_IN_COLD_TEMPERATURE, -5},
          {QUENDO_PLATE_IN_CORRECTION_PERCENT, 50}}},
        {1101, "N/1.8/A", {{hotFlow, 0.002}, {coldFlow, 0.004}}},
    };
    for (const auto& refusal : refusals) {
        // The whole array must match, so the elements behind the code have to be 0. The row number
        // is printed because usualKey stands in many rows; it comes from the element's address, so
        // the loop variable must stay a reference.
        EXPECT_EQ(rateWith(refusal.key, refusal.changes), PlateResults{static_cast<double>(refusal.code)})
            << "row " << &refusal - refusals;
    }
}

// An efficiency is a temperature change divided by the difference between the inlets. With both at
// 22 °C that divisor is 0. The keys cover three model families, so that each is seen to catch
// this.
TEST(SingleSeriesRefusal, EqualInletTemperaturesHaveNoEfficiency) {
    for (const char* key : {usualKey, "N/1.8/A", "J0200/1.5/A"}) {
        EXPECT_EQ(rateWith(key, {{QUENDO_PLATE_IN_COLD_TEMPERATURE, 22}})[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
    }
}

// Sets one input at a time to a wild value and leaves the others usual. A refusal is a fine
// answer; only a result with code 0 is examined. The loop starts at element 1, so element 0 is
// never changed.
TEST(SingleSeriesRefusal, NoWildInputGivesAWildFigureAsASuccess) {
    for (const char* key : {usualKey, "N/1.8/A"}) {
        for (int element = 1; element < QUENDO_PLATE_IN_COUNT; ++element) {
            for (const double wild : {-1e300, 1e-9, 32768.0, HUGE_VAL, std::nan("")}) {
                const PlateResults results = rateWith(key, {{element, wild}});
                if (results[QUENDO_RESULT_CODE] != 0) continue;
                // Runs from the hot flow to the end of the results. The elements before it are
                // left out, as that part of the array also returns inputs such as the module
                // count.
                for (int figure = QUENDO_PLATE_OUT_HOT_FLOW; figure < QUENDO_PLATE_OUT_COUNT; ++figure) {
                    EXPECT_TRUE(std::isfinite(results[figure])) << key << ", input " << element << " = " << wild;
                }
                // Finite is not enough: an exhaust outlet at −23 °C or below would also be a wild
                // figure for these requests.
                EXPECT_GT(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], -23) << key << ", input " << element;
            }
        }
    }
}

// Air that would lose more pressure in the pack than it has, absolute, cannot pass it.
TEST(SingleSeriesRefusal, AirThatWouldLoseAllItsPressureHasNoResult) {
    for (const char* key : {usualKey, "J0200/1.5/A"}) {
        EXPECT_EQ(rateWith(key, {{QUENDO_PLATE_IN_AIR_PRESSURE, 1000}})[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
        // Reaches the same limit from the other side: the air pressure is the usual one, but the
        // huge flows raise the loss above it.
        EXPECT_EQ(rateWith(key, {{hotFlow, 500}, {coldFlow, 1000}})[QUENDO_RESULT_CODE], QUENDO_NO_SOUND_RESULT);
    }
}

// Whole result arrays are compared, so the spelling may influence neither the model found nor any
// figure.
TEST(SingleSeriesKey, NamesTheSameModelInLowerCase) {
    EXPECT_EQ(rateWith("u0300/3.0/a", {}), rateWith("U0300/3.0/A", {}));
    EXPECT_EQ(rateWith("n/1.8/a", {{damper, 1}}), rateWith("N/1.8/A", {{damper, 1}}));
}

// GET_CALCULATION trims the key in the caller's own buffer and leaves its case alone. A key with
// nothing to trim must not be written to at all: usualKey points to a string literal, and even
// storing the same characters there would be undefined behaviour.
TEST(SingleSeriesKey, ComesBackTrimmedAndMayBeAConstant) {
    const PlateInputs inputs = plateInputs(0.5, 1);
    PlateResults results;
    char padded[] = "  k0600/2.7/e ";
    for (char* key : {padded, const_cast<char*>(usualKey)}) {
        GET_CALCULATION(nullptr, nullptr, inputs.data(), key, nullptr, nullptr, results.data());
        EXPECT_EQ(results, ratePlate(usualKey, inputs));
    }
    EXPECT_STREQ(padded, "k0600/2.7/e");
}

// With no flow or no length the call ends before it touches the key, so the blanks stay. A host
// that reads the key back can rely on this. The buffer is declared inside the loop to give each
// request a fresh one.
TEST(SingleSeriesKey, StaysAsItIsWhenThereIsNoPackToRate) {
    for (const PlateInputs& inputs : {plateInputs(0, 1), plateInputs(0.5, 0)}) {
        PlateResults results;
        char padded[] = " K0600/2.7/E ";
        GET_CALCULATION(nullptr, nullptr, inputs.data(), padded, nullptr, nullptr, results.data());
        EXPECT_STREQ(padded, " K0600/2.7/E ");
    }
}

// The module count is read from the results, at the same index as the input. The flag splits a
// pack of 1 m into two modules for K0600/2.7/E, while K0600/4.5/E has the same size but keeps one.
TEST(SingleSeriesKey, ShorterModulesApplyToTheirModelsOnly) {
    const Changes shorter = {{QUENDO_PLATE_IN_MODULE_LIMIT_FLAG, 1}};
    EXPECT_EQ(rateWith(usualKey, {})[QUENDO_PLATE_IN_MODULE_COUNT], 1);
    EXPECT_EQ(rateWith(usualKey, shorter)[QUENDO_PLATE_IN_MODULE_COUNT], 2);
    EXPECT_EQ(rateWith("K0600/4.5/E", shorter)[QUENDO_PLATE_IN_MODULE_COUNT], 1);
}

}  // namespace
}  // namespace quendo::test
