// What one stream of a plate exchanger gives off, the other takes up.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

double enthalpyOf(const Air& air) {
    return 1005 * air.temperature + (1860 * air.temperature + 2.5e6) * air.waterContent;
}

void expectBalance(const PlateResults& results, const Season& season, double heatTolerance) {
    const Air exhaust{results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], results[QUENDO_PLATE_OUT_HOT_WATER_CONTENT]};
    const Air supply{results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], results[QUENDO_PLATE_OUT_COLD_WATER_CONTENT]};
    const double hotFlow = results[QUENDO_PLATE_OUT_HOT_FLOW];
    const double givenOff = hotFlow * (enthalpyOf(season.exhaust) - enthalpyOf(exhaust));
    const double takenUp = results[QUENDO_PLATE_OUT_COLD_FLOW] * (enthalpyOf(supply) - enthalpyOf(season.supply));
    EXPECT_NEAR(givenOff / takenUp, 1, heatTolerance);
    EXPECT_NEAR(results[QUENDO_PLATE_OUT_COLD_HEAT_FLOW] / takenUp, 1, heatTolerance);

    const double condensed = results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] / hotFlow;
    EXPECT_NEAR(season.exhaust.waterContent - exhaust.waterContent, condensed, condensed > 0 ? 0.0012 : 2e-6);
    EXPECT_NEAR(supply.waterContent, season.supply.waterContent, 2e-6);
}

/// The water that the exhaust air loses is the condensate.
void expectCondensate(const PlateResults& results, const Season& season) {
    const double lost = results[QUENDO_PLATE_OUT_HOT_FLOW] *
                        (season.exhaust.waterContent - results[QUENDO_PLATE_OUT_HOT_WATER_CONTENT]);
    const double condensate = results[QUENDO_PLATE_OUT_CONDENSATE_FLOW];
    EXPECT_NEAR(lost, condensate, 0.01 * condensate + 1e-12);
}

bool isDoubleSeries(std::string_view key) { return key.find('/') == 6; }

TEST(PlateBalance, EverySeriesConservesHeatAndWater) {
    // The models are fits, and the N series takes standard air for air at the inlet temperature.
    const struct {
        Unit unit;
        double dryTolerance, wetTolerance;
        double hotOverCold = 0;  // 0 for the ratios below
        double airPressure = seaLevelPressure;
    } series[] = {
        {{"K0200/1.6/A", 0.15, 0.4}, 0.04, 0.1},
        {{"K0600/2.7/E", 1, 1, 2}, 0.04, 0.1},
        {{"M1200/4.5/E", 2, 1, 3}, 0.04, 0.15},
        {{"G0600/8.0/E", 1, 1}, 0.06, 0.1},
        {{"U0300/3.0/A", 0.3, 0.5}, 0.04, 0.1},
        {{"I0600/6.0/E", 1, 1}, 0.04, 0.1},
        {{"J0200/1.5/A", 0.15, 0.4}, 0.05, 0.15},
        {{"N/1.8/A", 0.15, 0.4}, 0.08, 0.25},
        {{"K21000/3.0/E", 3, 1}, 0.03, 0.05},
        {{"K20600/4.0/E", 3, 1}, 0.03, 0.05},
        {{"K22400/8.5/E", 12, 1, 2}, 0.03, 0.05},
        // A supply heated almost to the exhaust temperature, and unequal flows at other air pressures.
        {{"K22550/2.0/E", 1.33, 0.87}, 0.03, 0.05, 2.67 / 1.33},
        {{"K22400/2.7/E", 6, 1, 2}, 0.03, 0.05, 1.5},
        {{"K22000/3.0/E", 4, 1.2, 3}, 0.03, 0.05, 3},
        {{"K20600/2.2/E", 4, 1.2}, 0.03, 0.05, 1.0 / 3, 90000},
        {{"K22550/5.0/E", 4, 0.8, 2}, 0.03, 0.05, 0.5, 95000},
        {{"K21200/3.0/E", 4, 0.8}, 0.03, 0.05, 0.5, 105000},
    };
    for (const auto& [unit, dryTolerance, wetTolerance, hotOverCold, airPressure] : series) {
        for (const Season& season : {winter, spring, summer, swimmingHall}) {
            for (const double flowRatio : hotOverCold > 0 ? std::vector{hotOverCold} : std::vector{0.6, 1.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << unit.key << ", " << season.supply.temperature << " °C, " << flowRatio
                                                << ", " << airPressure << " Pa");
                PlateInputs inputs = inputsOf(unit, season);
                inputs[QUENDO_PLATE_IN_HOT_FLOW] *= flowRatio;
                inputs[QUENDO_PLATE_IN_AIR_PRESSURE] = airPressure;
                const PlateResults results = ratePlate(unit.key, inputs);
                ASSERT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
                expectBalance(results, season,
                              results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] > 0 ? wetTolerance : dryTolerance);
                if (isDoubleSeries(unit.key)) expectCondensate(results, season);
            }
        }
    }
}

}  // namespace
}  // namespace quendo::test
