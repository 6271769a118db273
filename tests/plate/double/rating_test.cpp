// Double exchangers as a host rates them, by key and by product code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ole_string.hpp"
#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

using Changes = std::vector<std::pair<QuendoPlateInput, double>>;

// Starts from the shared winter request and writes each change over it, so both flows begin as the
// given flow, and a change to one of them makes the streams unequal. Changes are applied in list
// order: if an element occurs twice, the later value stays. Nothing is checked here, so NAN, zero
// and absurd values reach the library as they are.
PlateInputs winterInputs(double flow, double packLength, const Changes& changes = {}) {
    PlateInputs inputs = plateInputs(flow, packLength);
    for (const auto& [element, value] : changes) inputs[element] = value;
    return inputs;
}

// Rates by product code through GET_CALCULATION_2. The results are filled with −777 first, so an
// element that the library leaves unwritten shows up in a comparison of whole arrays. The
// OleString is a temporary that lives until the end of the call expression, which is as long as
// its text is needed.
PlateResults rateCode(const std::string& productCode, const PlateInputs& inputs) {
    PlateResults results;
    results.fill(-777);
    GET_CALCULATION_2(nullptr, nullptr, inputs.data(), OleString(productCode).byValue(), nullptr, nullptr,
                      results.data());
    return results;
}

// Aggregate initialisation puts the code in the first element and zeros in the rest. Comparing
// with == therefore demands that a refused request holds no leftover figure at all.
PlateResults refusal(int code) { return {static_cast<double>(code)}; }

// The figures come from a separate step-by-step calculation.
TEST(DoubleRating, AgreesWithWorkedCases) {
    const Changes humid = {{QUENDO_PLATE_IN_HOT_WATER_CONTENT, 0.013}};
    // Reuses the humid change as its first element, so the two cases differ in air pressure alone.
    const Changes humidAtAltitude = {humid[0], {QUENDO_PLATE_IN_AIR_PRESSURE, 90000}};
    const Changes twoInSeries = {{QUENDO_PLATE_IN_EXCHANGER_COUNT, 2}};
    const Changes corrected = {{QUENDO_PLATE_IN_CORRECTION_PERCENT, 30}};
    const Changes unequalFlows = {{QUENDO_PLATE_IN_COLD_FLOW, 4}, {QUENDO_PLATE_IN_BALANCE_SIDE, 1}};
    const Changes centralDamper = {{QUENDO_PLATE_IN_DAMPER_CODE, 11}};
    // One row per request. The loss is written as a positive number and the condensate per hour,
    // unlike the library's own results, so the checks below convert both.
    const struct {
        const char* key;
        PlateInputs inputs;
        int code;
        double hotOutlet, coldOutlet, hotLoss, condensatePerHour, netEfficiency;
    } cases[] = {
        {"K21000/3.0/E", winterInputs(2, 1), 0, 2.7500, 15.3265, 129.908, 24.1769, 65.789},
        {"K21200/2.7/E", winterInputs(2, 1), 0, 1.7184, 17.1269, 159.528, 26.5114, 71.838},
        {"K21000/3.0/E", winterInputs(2, 1, humid), 0, 8.6025, 16.3813, 128.422, 43.1573, 65.789},
        {"K21000/3.0/E", winterInputs(2, 1, humidAtAltitude), 0, 7.4744, 16.1038, 144.582, 41.0356, 65.562},
        {"K20600/4.0/E", winterInputs(1, 1, humid), 1102, 11.4886, 9.7855, 38.337, 16.2582, 51.759},
        {"K21000/6.0/E", winterInputs(4, 1, humid), 0, 9.6475, 13.5853, 255.760, 79.0354, 54.474},
        {"K22400/8.5/E", winterInputs(12, 2, twoInSeries), 0, 0.0496, 19.8315, 435.492, 179.8394, 76.353},
        {"K20700/2.5/E", winterInputs(1.5, 1, corrected), 0, 3.0553, 14.7404, 163.535, 17.5920, 66.362},
        {"K22000/2.0/E", winterInputs(5, 1.6, unequalFlows), 0, 2.7212, 21.4739, 424.914, 60.6108, 78.965},
        {"K21000/3.0/E", winterInputs(2, 1, centralDamper), 0, 2.7064, 15.4004, 195.910, 24.2789, 67.038},
    };
    for (const auto& worked : cases) {
        // The key alone would not tell the rows apart, since K21000/3.0/E occurs several times.
        // The expected hot outlet differs in each row and identifies it.
        SCOPED_TRACE(testing::Message() << worked.key << " with " << worked.hotOutlet);
        const PlateResults results = ratePlate(worked.key, worked.inputs);
        // The code is compared exactly rather than with success: the K20600/4.0/E row expects 1102
        // and still has all its figures checked. A code other than 0 does not by itself mean that
        // the results are empty.
        EXPECT_EQ(results[QUENDO_RESULT_CODE], worked.code);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], worked.hotOutlet, 1e-4);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], worked.coldOutlet, 1e-4);
        // An outlet pressure is the inlet's static pressure less the loss. With no static pressure
        // in the request, a loss of 129.908 Pa comes back as −129.908.
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_PRESSURE], -worked.hotLoss, 1e-3);
        // The library gives condensate per second. Scaling by 3600 before the comparison makes the
        // tolerance 1e-4 per hour; the same tolerance on the unscaled flow, about 0.0067 in the
        // first row, would be far too coarse.
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] * 3600, worked.condensatePerHour, 1e-4);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_NET_EFFICIENCY], worked.netEfficiency, 1e-3);
    }
}

// Compares whole arrays, so each row fixes both the code and the absence of any figure. Some rows
// hold a second oddity to pin down which answer comes first.
TEST(DoubleRating, RefusalsHoldNothingButTheirCode) {
    // Used together with a flow of 0 below. The answer is still 1103, so the fault of the module
    // flag is reported ahead of anything said about the flow.
    const Changes shortModules = {{QUENDO_PLATE_IN_MODULE_LIMIT_FLAG, 1}};
    // The row with a pack of 0.046 m sits just under a limit: 46 mm less 40 mm of module ends
    // leaves 6 mm, short of the 6.26 mm that one plate pair takes. Changing either measure in the
    // library moves this border.
    const struct {
        const char* key;
        PlateInputs inputs;
        int code;
    } cases[] = {
        {"K21800/2.0/E", winterInputs(2, 1), 1000},
        {"K21200/2.3/E", winterInputs(2, 1), 1000},
        {"K21200/2.0/E", winterInputs(0, 1, shortModules), 1103},
        {"K21200/2.0/E", winterInputs(2, 1, {{QUENDO_PLATE_IN_MODULE_LIMIT_FLAG, 2}}), 1103},
        {"K21000/3.0/E", winterInputs(NAN, 1), 1001},
        {"K21000/3.0/E", winterInputs(2, 0, {{QUENDO_PLATE_IN_COLD_FLOW, 0}}), 1004},
        {"K21000/3.0/E", winterInputs(2, 1, {{QUENDO_PLATE_IN_EXCHANGER_COUNT, 4}}), 1103},
        {"K21000/3.0/E", winterInputs(2, 0.046), 1103},  // 40 mm of module ends and 6.26 mm for a plate pair
        {"K21000/3.0/E", winterInputs(0.1, 0.15, {{QUENDO_PLATE_IN_DAMPER_CODE, 1}}), 1010},
        {"K21000/3.0/E", winterInputs(0.03, 1), 51},
        {"K21000/3.0/E", winterInputs(0.001, 1), 51},  // not an efficiency of 0.02 %
        {"K21000/3.0/E", winterInputs(2, 1, {{QUENDO_PLATE_IN_CORRECTION_PERCENT, 1000}}), 51},
        // At 20 times the flow the correction leaves less than nothing of the larger efficiency.
        {"K20600/3.0/E",
         winterInputs(0.1, 1, {{QUENDO_PLATE_IN_HOT_FLOW, 2}, {QUENDO_PLATE_IN_CORRECTION_PERCENT, 50}}), 51},
    };
    for (const auto& [key, inputs, code] : cases) EXPECT_EQ(ratePlate(key, inputs), refusal(code)) << key;
}

// The rows with two faults fix the order of the checks. Code 1007 belongs to two of them, one on
// each side of the supply check: beside the humid supply, an exhaust water content of 0.2 gives
// 1007, but 0.02 gives 1008 because the supply is looked at before the exhaust's humidity. The
// last row shows that the air pressure also comes before the flows.
TEST(DoubleRating, ChecksTheAirAsTheOtherSeriesDo) {
    const Changes humidSupply = {{QUENDO_PLATE_IN_COLD_WATER_CONTENT, 0.01}};  // far above saturation at −12 °C
    const struct {
        Changes changes;
        int code;
    } cases[] = {
        {{{QUENDO_PLATE_IN_HOT_WATER_CONTENT, 1e3}}, 1007},
        {{{QUENDO_PLATE_IN_HOT_WATER_CONTENT, 0.153}, {QUENDO_PLATE_IN_HOT_TEMPERATURE, 90}}, 1007},
        {humidSupply, 1008},
        {{{QUENDO_PLATE_IN_AIR_PRESSURE, 0}}, 1009},
        // Of several faults the first counts: the air pressure, the exhaust's water, the supply, the exhaust's
        // humidity.
        {{{QUENDO_PLATE_IN_AIR_PRESSURE, -1}, {QUENDO_PLATE_IN_HOT_WATER_CONTENT, 1e3}}, 1009},
        {{humidSupply[0], {QUENDO_PLATE_IN_HOT_WATER_CONTENT, 0.2}}, 1007},
        {{humidSupply[0], {QUENDO_PLATE_IN_HOT_WATER_CONTENT, 0.02}}, 1008},
        {{{QUENDO_PLATE_IN_AIR_PRESSURE, 0}, {QUENDO_PLATE_IN_HOT_FLOW, 0}}, 1009},
    };
    for (const auto& [changes, code] : cases) {
        EXPECT_EQ(ratePlate("K21000/3.0/E", winterInputs(2, 1, changes)), refusal(code)) << code;
    }
    // The same fault is sent through the product code's entry point. Because rateCode fills the
    // array with −777, this also proves that the refusal clears every result itself.
    const PlateInputs flooded = winterInputs(2, 1, {{QUENDO_PLATE_IN_HOT_WATER_CONTENT, 1e3}});
    EXPECT_EQ(rateCode("K2E1000-1000-030-2EOO-2-0-0-1000", flooded), refusal(1007));
}

// These requests have no worked figures. Each may be answered with 51, but one that is answered as
// a success must obey physics: outlets between the inlets, a real pressure loss on both sides,
// some absolute pressure left, and a heat balance that closes.
TEST(DoubleRating, AbsurdAirIsRefusedOrRatedSoundly) {
    const Changes requests[] = {
        {{QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, 1000}, {QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, 1000}},
        {{QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, 1000}, {QUENDO_PLATE_IN_LEAKAGE_MODE, 1}},
        {{QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, 1e5}, {QUENDO_PLATE_IN_LEAKAGE_MODE, 1}},
        {{QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, 1000}, {QUENDO_PLATE_IN_CORRECTION_PERCENT, 1000}},
        {{QUENDO_PLATE_IN_HOT_WATER_CONTENT, -0.001}},
        {{QUENDO_PLATE_IN_AIR_PRESSURE, 1000}},  // the air would lose more pressure than it has
        {{QUENDO_PLATE_IN_HOT_FLOW, 1000}, {QUENDO_PLATE_IN_COLD_FLOW, 1000}},
        {{QUENDO_PLATE_IN_COLD_TEMPERATURE, 1000}},
        {{QUENDO_PLATE_IN_CORRECTION_PERCENT, -1000}},
    };
    for (const Changes& changes : requests) {
        const PlateInputs inputs = winterInputs(2, 1, changes);
        const PlateResults results = ratePlate("K21000/3.0/E", inputs);
        // Names only the first change, by element number and value. Where a request has two
        // changes, the second must be looked up in the list.
        SCOPED_TRACE(testing::Message() << changes[0].first << " = " << changes[0].second);
        // A result marked 51 may still hold figures, so nothing more is asked of it here.
        if (results[QUENDO_RESULT_CODE] == 51) continue;
        // Ends the test on any other code, since the checks below would read figures that a
        // refusal sets to zero and would divide zero by zero.
        ASSERT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
        // The limits are taken with minmax because the hot side need not be the warmer one: with a
        // supply of 1000 °C the cold inlet is the upper limit.
        const auto isWithinInlets = [&](double temperature) {
            const auto [lowest, highest] =
                std::minmax(inputs[QUENDO_PLATE_IN_HOT_TEMPERATURE], inputs[QUENDO_PLATE_IN_COLD_TEMPERATURE]);
            return temperature >= lowest && temperature <= highest;
        };
        EXPECT_TRUE(isWithinInlets(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE]));
        EXPECT_TRUE(isWithinInlets(results[QUENDO_PLATE_OUT_COLD_TEMPERATURE]));
        EXPECT_GT(inputs[QUENDO_PLATE_IN_HOT_STATIC_PRESSURE], results[QUENDO_PLATE_OUT_HOT_PRESSURE]);
        EXPECT_GT(inputs[QUENDO_PLATE_IN_COLD_STATIC_PRESSURE], results[QUENDO_PLATE_OUT_COLD_PRESSURE]);
        // The hot outlet pressure is relative to the surrounding air, so adding the air pressure
        // makes it absolute. With air of 1000 Pa, a loss of more than 1000 Pa must not pass as a
        // success.
        EXPECT_GT(inputs[QUENDO_PLATE_IN_AIR_PRESSURE] + results[QUENDO_PLATE_OUT_HOT_PRESSURE], 0);
        // Enthalpy of humid air in kJ per kg of dry air: sensible heat plus the heat of its
        // vapour. Air of 22 °C with 0.008 kg/kg has 22.13 + 20.34 = 42.47. Leaving out the vapour
        // would unbalance each case in which water condenses.
        const auto enthalpyOf = [](double temperature, double waterContent) {
            return 1.006 * temperature + waterContent * (2501 + 1.86 * temperature);
        };
        // Uses the flows that the library reports, so that they are tested along with the
        // temperatures. The small amount of heat that leaves with the draining condensate is not
        // deducted and has to fit into the tolerance of the comparison.
        const double givenOff =
            results[QUENDO_PLATE_OUT_HOT_FLOW] *
            (enthalpyOf(inputs[QUENDO_PLATE_IN_HOT_TEMPERATURE], inputs[QUENDO_PLATE_IN_HOT_WATER_CONTENT]) -
             enthalpyOf(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], results[QUENDO_PLATE_OUT_HOT_WATER_CONTENT]));
        const double takenUp =
            results[QUENDO_PLATE_OUT_COLD_FLOW] *
            (enthalpyOf(results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], results[QUENDO_PLATE_OUT_COLD_WATER_CONTENT]) -
             enthalpyOf(inputs[QUENDO_PLATE_IN_COLD_TEMPERATURE], inputs[QUENDO_PLATE_IN_COLD_WATER_CONTENT]));
        // A ratio suits requests whose heat flows differ by orders of magnitude. It also holds
        // when the supply is the warmer stream, as both terms are then negative. NaN fails the
        // comparison.
        EXPECT_NEAR(givenOff / takenUp, 1, 0.1);
    }
}

// Unlike a refusal, code 51 can come with its figures filled in. These cases check that the mark
// is set and that the figures beside it are still the calculated ones.
TEST(DoubleRating, UnsoundFiguresAreMarked) {
    // A season lists the exhaust first and the supply second, each as temperature and water
    // content. Here the "hot" side is the cooler stream.
    const Season muggy = {{20, 0.008}, {35, 0.025}};  // the supply air is cooled below its dew point of 29 °C
    const PlateResults fog = ratePlate("K21000/3.0/E", plateInputs(2, 1, muggy));
    EXPECT_EQ(fog[QUENDO_RESULT_CODE], 51);
    EXPECT_NEAR(fog[QUENDO_PLATE_OUT_COLD_TEMPERATURE], 24.78, 0.01);

    // However large the loss is, an infinite static pressure less that loss stays infinite, so the
    // outlet pressure cannot be a sound figure.
    const PlateInputs endless = winterInputs(2, 1, {{QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, INFINITY}});
    EXPECT_EQ(ratePlate("K21000/3.0/E", endless)[QUENDO_RESULT_CODE], 51);

    // The figures at the rating point do not depend on the host's temperatures.
    const PlateResults unknown = ratePlate("K21000/3.0/E", plateInputs(2, 1, {{22, 0.008}, {NAN, 0.0012}}));
    EXPECT_EQ(unknown[QUENDO_RESULT_CODE], 51);
    EXPECT_TRUE(std::isnan(unknown[QUENDO_PLATE_OUT_HOT_TEMPERATURE]));
    // This is the net efficiency of the first worked case, which has the same pack and flow. It
    // must survive although the outlet temperature is NaN.
    EXPECT_NEAR(unknown[QUENDO_PLATE_OUT_NET_EFFICIENCY], 65.789, 1e-3);
}

// Damper and pack share one length: a higher damper leaves a shorter pack, whose greater loss
// drives the air through a lower damper. The height is thus sought in rounds that may never agree,
// and the test fixes what is then returned.
TEST(DoubleRating, DamperHeightSettles) {
    const auto heightOf = [](const char* key, double flow, double packLength, double damperCode) {
        const PlateInputs inputs = winterInputs(flow, packLength, {{QUENDO_PLATE_IN_DAMPER_CODE, damperCode}});
        return ratePlate(key, inputs)[QUENDO_PLATE_OUT_DAMPER_HEIGHT];
    };
    // The rounds swing between 160 and 180 mm, and the higher of the two is kept. The single
    // series takes the mean in the same situation, so the two rules must not be merged.
    EXPECT_EQ(heightOf("K20500/4.0/E", 0.47, 0.62, 1111), 0.18);  // 160 mm ask for 180, and 180 for 160
    EXPECT_EQ(heightOf("K21000/3.0/E", 1, 0.5, 1), 0.12);         // the lowest dampers
    EXPECT_EQ(heightOf("K21000/3.0/E", 1, 0.5, 11), 0.1);
    // The code is not cut down to a whole number: 1.2 is no damper type, and it gives a height of
    // 0 instead of that of damper 1.
    EXPECT_EQ(heightOf("K21000/3.0/E", 2, 1, 1.2), 0);
}

// Rates one request twice, with only the leakage mode changed in between. The channels under 1000
// Pa widen at the expense of their neighbours, so the factors on the losses mirror each other:
// 1.49 + 0.51 = 2.
TEST(DoubleRating, TheHigherStaticPressureWidensItsChannels) {
    PlateInputs inputs = winterInputs(2, 1, {{QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, 1000}});
    const PlateResults rigid = ratePlate("K21200/3.0/E", inputs);
    inputs[QUENDO_PLATE_IN_LEAKAGE_MODE] = 1;
    const PlateResults yielding = ratePlate("K21200/3.0/E", inputs);
    EXPECT_NEAR(yielding[QUENDO_PLATE_OUT_HOT_PRESSURE] / rigid[QUENDO_PLATE_OUT_HOT_PRESSURE], 1.49, 1e-9);
    // The cold side starts at 1000 Pa, so its loss is the difference from that. The hot side has
    // no static pressure, and the ratio of its outlet pressures is already the ratio of its
    // losses.
    EXPECT_NEAR((1000 - yielding[QUENDO_PLATE_OUT_COLD_PRESSURE]) / (1000 - rigid[QUENDO_PLATE_OUT_COLD_PRESSURE]),
                0.51, 1e-9);
}

// A product code overrides part of the request. The request by code deliberately contradicts the
// one by key in length, exchanger count, damper, leakage mode and correction, and must still give
// the same results. The key's request spells out the values the code stands for, among them 1.5 m
// for the ending 1500 and an air pressure of 101323 Pa.
TEST(DoubleProductCode, RatesLikeTheKeyButForItsFixedInputs) {
    const PlateInputs byKey = winterInputs(2, 1.5,
                                           {{QUENDO_PLATE_IN_EXCHANGER_COUNT, 2},
                                            {QUENDO_PLATE_IN_DAMPER_CODE, 1},
                                            {QUENDO_PLATE_IN_AIR_PRESSURE, 101323}});
    const PlateInputs byCode = winterInputs(2, 9,
                                            {{QUENDO_PLATE_IN_EXCHANGER_COUNT, 1},
                                             {QUENDO_PLATE_IN_DAMPER_CODE, 1111},
                                             {QUENDO_PLATE_IN_LEAKAGE_MODE, 1},
                                             {QUENDO_PLATE_IN_CORRECTION_PERCENT, 20}});
    PlateResults expected = ratePlate("K21200/2.7/E", byKey);
    // Without a rated pack on the key's side, the comparisons below would say nothing about the
    // figures.
    ASSERT_EQ(expected[QUENDO_RESULT_CODE], 0);
    // Does two things at once: it checks that the rating by key has a frost limit below 0, then
    // sets it to 0, because the rating by product code reports none. It has to run before the
    // comparisons.
    EXPECT_LT(std::exchange(expected[QUENDO_PLATE_OUT_FROST_LIMIT_TEMPERATURE], 0), 0);
    EXPECT_EQ(rateCode("K2E1200-1200-027-2EDB-2-2-1-1500", byCode), expected);
    // The prefix 2x changes nothing here: the code without it is already rated as two exchangers.
    EXPECT_EQ(rateCode("2xK2E1200-1200-027-2EDB-2-2-1-1500", byCode), expected);
}

// Separates three ways to fail: text that cannot be read as a product code (1014), a size that is
// not built (1100), and a spacing that its size does not have (1101). The prefix must be a
// lower-case x, as the 2X row shows. By key, K21200/2.3/E gives 1000, whereas the same size and
// spacing give 1101 here.
TEST(DoubleProductCode, NeedsNoCatalogueRowButABuiltModel) {
    const std::pair<const char*, int> cases[] = {
        {"K2E1800-1000-068-2EOO-2-0-0-1000", 0},      {"", 1014},
        {"2XK2E1200-1000-027-2EOO-2-0-0-1000", 1014}, {"K2E1300-1000-023-2EOO-2-0-0-1000", 1100},
        {"K2E12a0-1000-027-2EOO-2-0-0-1000", 1100},   {"K2E1200-1000-023-2EOO-2-0-0-1000", 1101},
    };
    for (const auto& [productCode, code] : cases) {
        EXPECT_EQ(rateCode(productCode, plateInputs(6, 1))[QUENDO_RESULT_CODE], code) << productCode;
    }
}

}  // namespace
}  // namespace quendo::test
