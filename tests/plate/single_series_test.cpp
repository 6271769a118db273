// GET_CALCULATION for the single series: its figures and their physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

// Exhaust and supply without any water. Nothing can condense, so tests on ratios see the dry heat
// exchange alone.
constexpr Season dryWinter = {{22, 0}, {-12, 0}};

// Rates a unit under its own key; inputsOf fills in the flow, length and further fields. Tests
// that change single inputs call ratePlate themselves.
PlateResults rate(const Unit& unit, const Season& season = winter) {
    return ratePlate(unit.key, inputsOf(unit, season));
}

// The expected figures of this file were worked out apart from the library, step by step.
TEST(SingleSeries, RatesEachModelAsTheWorkedExamples) {
    // Each row aims at one branch of the calculation. The rows without condensate can be checked
    // by hand: equal dry flows trade equal heat, so the outlets add up to the sum of the inlets,
    // as in 28.0992 + 29.9008 = 58 for both summer rows. Where water condenses, its heat lifts the
    // sum, to 16.7 instead of 10 in the first row.
    const struct {
        Unit unit;
        Season season;
        double hotOutlet, coldOutlet, hotPressure, condensatePerHour, netEfficiency;
    } examples[] = {
        {{"K0200/1.6/A", 0.15, 0.4}, winter, 4.7660, 11.9496, -125.316, 1.4417, 60.641},
        {{"G0600/8.0/E", 1, 1}, winter, 12.3299, -2.3299, -18.860, 0, 28.147},
        {{"N/1.8/A", 0.15, 0.4}, winter, 4.1048, 10.3583, -73.054, 1.6186, 63.736},
        {{"J0200/1.5/A", 0.15, 0.4}, winter, 2.6581, 15.9811, -325.261, 1.7677, 61.265},
        // Two packs by the cell model.
        {{"K0200/1.6/A", 0.05, 0.4, 2}, winter, -0.6581, 19.2413, -70.897, 0.7783, 80.849},
        // Turbulent, and three plates long.
        {{"M2250/6.0/E", 15, 2, 3}, winter, -0.4597, 21.6382, -1769.816, 233.0688, 63.227},
        // A limited gain from condensation.
        {{"K1000/3.3/E", 2, 1}, swimmingHall, 12.4070, 20.7966, -174.059, 35.1264, 66.295},
        {{"M0600/2.7/E", 1, 1}, swimmingHall, 13.1223, 19.5579, -131.290, 16.0655, 64.445},
        // A calibrated loss.
        {{"K0600/9.0/E", 2, 1}, summer, 28.0992, 29.9008, -122.056, 0, 36.950},
        // Derated without condensation, and with it when far overloaded.
        {{"J0200/2.4/A", 0.3, 0.4, 2}, summer, 31.1166, 26.8834, -589.249, 0, 69.307},
        {{"J0200/1.9/A", 0.6, 0.4}, swimmingHall, 13.1366, 19.5463, -1161.586, 9.5456, 41.358},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.unit.key);
        const PlateResults results = rate(example.unit, example.season);
        EXPECT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], example.hotOutlet, 1e-4);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], example.coldOutlet, 1e-4);
        // The table holds the outlet pressure with its sign, so a loss is negative here and needs
        // no conversion.
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_PRESSURE], example.hotPressure, 1e-3);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] * 3600, example.condensatePerHour, 1e-4);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_NET_EFFICIENCY], example.netEfficiency, 1e-3);
    }
}

TEST(SingleSeries, ExhaustAirThatLosesWaterLeavesNoWetter) {
    // Only the cold corner condenses: saturated air of the mixed outlet temperature would hold 6.5 g/kg.
    const PlateResults results = rate({"N/1.8/A", 0.15, 0.4}, {{22, 0.006}, {-1, 0}});
    // Condensate per second divided by air per second gives the water lost per kg of exhaust air,
    // the same unit as the water content.
    const double condensed = results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] / results[QUENDO_PLATE_OUT_HOT_FLOW];
    // If nothing condensed, the next check would be met by an outlet that merely repeats the
    // inlet.
    EXPECT_GT(condensed, 0);
    // Taking the outlet as saturated would give 6.5 g/kg, more than the 6 g/kg that entered. The
    // water content has to come from the balance of the water instead.
    EXPECT_DOUBLE_EQ(results[QUENDO_PLATE_OUT_HOT_WATER_CONTENT], 0.006 - condensed);
}

// Swaps the temperatures of the two dry streams and keeps everything else. The efficiency may
// shift slightly, but by no more than half a percentage point, so a formula that assumes a warmer
// exhaust would fail.
TEST(SingleSeries, CounterflowIsAsEfficientWhicheverStreamIsWarmer) {
    const Unit unit{"J0200/3.0/A", 0.15, 0.4};
    EXPECT_NEAR(rate(unit, {{20, 0}, {35, 0}})[QUENDO_PLATE_OUT_COLD_EFFICIENCY],
                rate(unit, {{35, 0}, {20, 0}})[QUENDO_PLATE_OUT_COLD_EFFICIENCY], 0.005);
}

// The exhaust flow is about a fifth of the supply's, 0.03 against 0.157, so three long counterflow
// packs must bring it close to the supply's inlet temperature. The efficiency of a stream is a
// fraction, whereas the net efficiency is a percentage.
TEST(SingleSeries, CounterflowCoolsAWeakExhaustStreamAllTheWay) {
    PlateInputs inputs = inputsOf({"J0200/1.9/A", 0.157, 1.96, 3}, {{10, 0}, {-37, 0}});
    inputs[QUENDO_PLATE_IN_HOT_FLOW] = 0.03;
    const PlateResults results = ratePlate("J0200/1.9/A", inputs);
    EXPECT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
    EXPECT_GT(results[QUENDO_PLATE_OUT_HOT_EFFICIENCY], 0.9);
}

TEST(SingleSeries, RatesUnequalFlowsAsTheWorkedExamples) {
    const struct {
        Unit unit;
        double coldFlow;
        Season season;
        double hotOutlet, coldOutlet;
    } examples[] = {
        // A weak supply stream all but reaches the exhaust inlet temperature.
        {{"J0200/1.5/A", 0.28, 1.18, 2}, 0.05, {{28, 0}, {-23, 0}}, 19.42570, 27.99991},
        {{"M2550/5.0/E", 3, 1}, 1, {{63, 0.14}, {-25, 0}}, 57.30138, 62.78098},
        // These two numbers divide to just below 0.95, where the derating of equal flows begins.
        {{"J0200/2.4/A", 0.57, 1}, 0.6, {{25, 0}, {5, 0}}, 12.41126, 16.94885},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.unit.key);
        PlateInputs inputs = inputsOf(example.unit, example.season);
        // inputsOf gives both streams the unit's flow; only the cold one is replaced, so the flow
        // in the table is the exhaust's.
        inputs[QUENDO_PLATE_IN_COLD_FLOW] = example.coldFlow;
        const PlateResults results = ratePlate(example.unit.key, inputs);
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], example.hotOutlet, 1e-5);
        // The tolerance must stay this small. In the first row the supply ends 0.00009 K below the
        // exhaust's 28 °C, and a tolerance of 1e-4 could not tell it from 28 exactly.
        EXPECT_NEAR(results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], example.coldOutlet, 1e-5);
    }
}

TEST(SingleSeries, CorrectionRaisesTheLossAndNeverTheEfficiency) {
    const auto corrected = [](double percent) {
        PlateInputs inputs = plateInputs(1, 1, dryWinter);
        inputs[QUENDO_PLATE_IN_CORRECTION_PERCENT] = percent;
        return ratePlate("K0600/4.5/E", inputs);
    };
    const auto ratioAt = [&](double percent, int element) {
        return corrected(percent)[element] / corrected(0)[element];
    };
    for (const double percent : {-5, 1, 2, 4}) EXPECT_EQ(ratioAt(percent, QUENDO_PLATE_OUT_COLD_EFFICIENCY), 1);
    for (const double percent : {50, 80}) {
        EXPECT_NEAR(ratioAt(percent, QUENDO_PLATE_OUT_COLD_EFFICIENCY), 0.93, 0.005);
        EXPECT_NEAR(ratioAt(percent, QUENDO_PLATE_OUT_COLD_PRESSURE), 1.114, 0.01);
    }
}

// The extra 400 Pa on the cold side act only in leakage mode 1, so the first rating serves as the
// stiff reference and has to be made before the mode is set. The same air through a channel
// narrowed from 2.7 to 2.5 flows 2.7 / 2.5 = 1.08 times as fast. The K0300 plate does not yield,
// and its ratio is exactly 1.
TEST(SingleSeries, PressureDifferenceNarrowsOneSideOfLargePlatesOnly) {
    const auto hotVelocityRatio = [](const char* key) {
        PlateInputs inputs = plateInputs(0.5, 1, dryWinter);
        inputs[QUENDO_PLATE_IN_COLD_STATIC_PRESSURE] = 400;
        const double stiff = ratePlate(key, inputs)[QUENDO_PLATE_OUT_HOT_CHANNEL_VELOCITY];
        inputs[QUENDO_PLATE_IN_LEAKAGE_MODE] = 1;
        return ratePlate(key, inputs)[QUENDO_PLATE_OUT_HOT_CHANNEL_VELOCITY] / stiff;
    };
    EXPECT_NEAR(hotVelocityRatio("K0600/2.7/E"), 2.7 / 2.5, 0.002);
    EXPECT_EQ(hotVelocityRatio("K0300/3.0/A"), 1);
}

// Air passes the open damper instead of the pack, so the damper is high enough when the cold flow
// loses as much in it as in the pack. Running it with and without static pressure shows that the
// height follows the loss and not the outlet pressure.
TEST(SingleSeries, DamperPassesTheColdFlowAtTheLossOfThePack) {
    for (const double staticPressure : {0, 150}) {
        PlateInputs inputs = plateInputs(4, 2.4);
        inputs[QUENDO_PLATE_IN_DAMPER_CODE] = 11;
        inputs[QUENDO_PLATE_IN_COLD_STATIC_PRESSURE] = staticPressure;
        const PlateResults results = ratePlate("K1000/5.0/E", inputs);
        const double height = results[QUENDO_PLATE_OUT_DAMPER_HEIGHT];
        // The static pressure has to be taken out first; the outlet pressure equals minus the loss
        // only when it is 0.
        const double loss = staticPressure - results[QUENDO_PLATE_OUT_COLD_PRESSURE];
        const double velocity = 4 / 1.2 / height;
        // Loss coefficient 2 times the dynamic pressure, divided by the loss of the pack. Heights
        // are rounded, and the velocity counts squared, so the two agree only to within 10 %.
        EXPECT_NEAR(2 * 1.352 * velocity * velocity / 2 / loss, 1, 0.1);
        // The requested 2.4 m covers pack and damper together. The length in the results is what
        // remains for the pack, and its modules are counted from that.
        EXPECT_DOUBLE_EQ(results[QUENDO_PLATE_IN_PACK_LENGTH] + height, 2.4);
        EXPECT_EQ(results[QUENDO_PLATE_IN_MODULE_COUNT], 2);
    }
}

// The mean of 180 and 200 mm is returned, even though neither round asked for 190. The double
// series keeps the higher value instead.
TEST(SingleSeries, DamperThatAlternatesTakesTheMeanHeight) {
    PlateInputs inputs = plateInputs(1, 0.5, dryWinter);
    inputs[QUENDO_PLATE_IN_DAMPER_CODE] = 101;  // 180 mm ask for 200, and 200 for 180
    EXPECT_EQ(ratePlate("G0600/11.0/E", inputs)[QUENDO_PLATE_OUT_DAMPER_HEIGHT], 0.19);
}

// The balance side picks the flow for the rating point: 0 takes the supply's 0.8 and 1 the
// exhaust's 1. The rating must then equal, to the last bit, that of a pack with this flow on both
// sides in dry air of 25 and 5 °C.
TEST(SingleSeries, ClassIsFoundAtTheChosenSidesFlow) {
    for (const double balanceSide : {0, 1}) {
        PlateInputs inputs = plateInputs(0.8, 1);
        inputs[QUENDO_PLATE_IN_HOT_FLOW] = 1;
        inputs[QUENDO_PLATE_IN_BALANCE_SIDE] = balanceSide;
        const PlateResults unequal = ratePlate("K0600/4.5/E", inputs);
        const PlateResults equal = rate({"K0600/4.5/E", balanceSide == 0 ? 0.8 : 1, 1}, {{25, 0}, {5, 0}});
        EXPECT_EQ(unequal[QUENDO_PLATE_OUT_RATING_EFFICIENCY], equal[QUENDO_PLATE_OUT_HOT_EFFICIENCY]);
        EXPECT_EQ(unequal[QUENDO_PLATE_OUT_NET_EFFICIENCY], equal[QUENDO_PLATE_OUT_NET_EFFICIENCY]);
        // The exhaust is the larger flow in both rounds, and the larger flow changes its
        // temperature less for the same heat.
        EXPECT_LT(unequal[QUENDO_PLATE_OUT_RATING_HOT_EFFICIENCY], unequal[QUENDO_PLATE_OUT_RATING_COLD_EFFICIENCY]);
    }
}

// The 0.507 follows from the first worked example: (22 − 4.7660) / 34. The limit is reported in
// whole degrees, so −8.5 appears as −8.
TEST(SingleSeries, GivesAFrostLimitOnlyWhenFrostIsNear) {
    // A hot efficiency of 0.507 puts the cold corner at −1 °C with supply air of −8.5 °C.
    EXPECT_EQ(rate({"K0200/1.6/A", 0.15, 0.4})[QUENDO_PLATE_OUT_FROST_LIMIT_TEMPERATURE], -8);
    // A result of 0 stands for no limit. This pack recovers too little heat, with an efficiency of
    // about 0.28, to bring its cold corner near frost.
    EXPECT_EQ(rate({"G0600/8.0/E", 1, 1})[QUENDO_PLATE_OUT_FROST_LIMIT_TEMPERATURE], 0);
}

}  // namespace
}  // namespace quendo::test
