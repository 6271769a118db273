// What one stream of a plate exchanger gives off, the other takes up, and neither more than its inlets allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/plate_requests.hpp"

namespace quendo::test {
namespace {

/// J/kg dry air
double enthalpyOf(const Air& air) {
    return 1006 * air.temperature + (1860 * air.temperature + 2.501e6) * air.waterContent;
}

/// kg/kg dry air, over water or ice (Magnus).
double saturatedWaterContent(double temperature, double airPressure) {
    const double vapour = temperature >= 0 ? 611.2 * std::exp(17.62 * temperature / (243.12 + temperature))
                                           : 611.2 * std::exp(22.46 * temperature / (272.62 + temperature));
    return 0.622 * vapour / (airPressure - vapour);
}

/// A hard frost against humid exhaust air.
constexpr Season hardFrost = {{25, 0.012}, {-25, 0.0004}};

/// A point of the table where a model has no sound answer, and says so with 51.
struct Refusal {
    const Season* season;
    double flowRatio;  // of the exhaust flow over the supply's
};

/// Outlets within the inlets' span, give or take the last digits, and efficiencies of 0 to 1; the supply air keeping
/// its water and the condensate what the exhaust air loses; both streams exchanging the same heat to within
/// `heatTolerance`, and neither more than the inlets allow; losses and velocities positive, every figure finite.
void expectSound(const PlateResults& results, const Season& season, double airPressure, double heatTolerance) {
    for (int figure = QUENDO_PLATE_OUT_HOT_FLOW; figure < QUENDO_PLATE_OUT_COUNT; ++figure) {
        EXPECT_TRUE(std::isfinite(results[figure])) << "element " << figure;
    }
    constexpr double lastDigits = 1e-9;  // K, of an outlet rebuilt from enthalpies at an inlet's temperature
    const double lowest = std::min(season.exhaust.temperature, season.supply.temperature) - lastDigits;
    const double highest = std::max(season.exhaust.temperature, season.supply.temperature) + lastDigits;
    for (const int outlet : {QUENDO_PLATE_OUT_HOT_TEMPERATURE, QUENDO_PLATE_OUT_COLD_TEMPERATURE}) {
        EXPECT_GE(results[outlet], lowest);
        EXPECT_LE(results[outlet], highest);
    }
    for (const int efficiency : {QUENDO_PLATE_OUT_HOT_EFFICIENCY, QUENDO_PLATE_OUT_COLD_EFFICIENCY}) {
        EXPECT_GE(results[efficiency], 0);
        EXPECT_LE(results[efficiency], 1);
    }

    const Air exhaust{results[QUENDO_PLATE_OUT_HOT_TEMPERATURE], results[QUENDO_PLATE_OUT_HOT_WATER_CONTENT]};
    const Air supply{results[QUENDO_PLATE_OUT_COLD_TEMPERATURE], results[QUENDO_PLATE_OUT_COLD_WATER_CONTENT]};
    const double hotFlow = results[QUENDO_PLATE_OUT_HOT_FLOW];
    const double coldFlow = results[QUENDO_PLATE_OUT_COLD_FLOW];
    const double condensate = results[QUENDO_PLATE_OUT_CONDENSATE_FLOW];
    EXPECT_DOUBLE_EQ(supply.waterContent, season.supply.waterContent);  // no model condenses water from the supply air
    EXPECT_GE(exhaust.waterContent, 0);
    EXPECT_LE(exhaust.waterContent, season.exhaust.waterContent);
    EXPECT_NEAR(hotFlow * (season.exhaust.waterContent - exhaust.waterContent), condensate, 0.01 * condensate);

    const double givenOff = hotFlow * (enthalpyOf(season.exhaust) - enthalpyOf(exhaust));
    const double takenUp = coldFlow * (enthalpyOf(supply) - enthalpyOf(season.supply));
    EXPECT_NEAR(givenOff / takenUp, 1, heatTolerance);
    EXPECT_NEAR(results[QUENDO_PLATE_OUT_COLD_HEAT_FLOW] / takenUp, 1, heatTolerance);
    // At most, the exhaust air leaves at the supply inlet, saturated there, and the supply air at the exhaust inlet.
    const double coldestWater =
        season.exhaust.temperature > season.supply.temperature
            ? std::min(season.exhaust.waterContent, saturatedWaterContent(season.supply.temperature, airPressure))
            : season.exhaust.waterContent;
    const double hotLimit =
        hotFlow * (enthalpyOf(season.exhaust) - enthalpyOf({season.supply.temperature, coldestWater}));
    const double coldLimit =
        coldFlow * (enthalpyOf({season.exhaust.temperature, season.supply.waterContent}) - enthalpyOf(season.supply));
    EXPECT_LE(givenOff / hotLimit, 1.01);
    EXPECT_LE(takenUp / coldLimit, 1.01);
    EXPECT_LE(takenUp / hotLimit, 1 + heatTolerance);

    for (const auto& [inlet, outlet] :
         {std::pair{QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, QUENDO_PLATE_OUT_HOT_PRESSURE},
          {QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, QUENDO_PLATE_OUT_COLD_PRESSURE},
          {QUENDO_PLATE_IN_HOT_STATIC_PRESSURE, QUENDO_PLATE_OUT_HOT_PRESSURE_CORRECTED},
          {QUENDO_PLATE_IN_COLD_STATIC_PRESSURE, QUENDO_PLATE_OUT_COLD_PRESSURE_CORRECTED}}) {
        EXPECT_GT(results[inlet] - results[outlet], 0) << "element " << outlet;
    }
    for (int velocity = QUENDO_PLATE_OUT_HOT_CHANNEL_VELOCITY; velocity <= QUENDO_PLATE_OUT_COLD_FACE_VELOCITY;
         ++velocity) {
        EXPECT_GT(results[velocity], 0) << "element " << velocity;
    }
}

TEST(PlateBalance, EverySeriesConservesHeatAndWater) {
    // The models are fits, the N series takes standard air for air at the inlet temperature, and the counter-flow
    // march balances each segment only as far as its passes go. A correction takes more from the larger efficiency
    // than from the smaller. The flow is that of the supply air, and the exhaust air's that times each ratio.
    const struct {
        Unit unit;
        double dryTolerance, wetTolerance;
        double hotOverCold = 0;  // 0 for the ratios below
        double airPressure = seaLevelPressure;
        double correctionPercent = 0;
        std::vector<Refusal> refusals = {};  // every other point is answered
    } series[] = {
        {{"K0200/1.6/A", 0.15, 0.4}, 0.04, 0.1, 0, seaLevelPressure, 0, {{&hardFrost, 0.6}}},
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
        {{"K2000/6.0/E", 16, 1, 3}, 0.1, 0.1, 0.5},  // a supply of twice the exhaust
        {{"M2550/4.0/E", 8, 1, 3}, 0.1, 0.1, 1.0 / 3, 95000},
        {{"K1000/5.0/E", 0.667, 1}, 0.1, 0.1, 3, 90000},
        {{"K0850/4.0/E", 1.5, 1, 2}, 0.1, 0.1, 2, 105000, 50},
        {{"M0750/6.0/E", 1, 1}, 0.1, 0.1, 0.4, 101325, 30},
        {{"G1200/9.5/E", 3, 1.2, 3}, 0.1, 0.1, 1.5},
        {{"Y0850/4.2/E", 1.2, 1}, 0.1, 0.1, 1.0 / 3, 98000, 20},
        {{"J0200/3.0/A", 0.2, 1, 2}, 0.25, 0.25, 1.0 / 3, 95000},
        {{"J0200/1.7/A", 0.1, 0.5, 3}, 0.25, 0.25, 2, 103000, 0, {{&swimmingHall, 2}, {&hardFrost, 2}}},
        {{"N/1.8/C", 0.2, 0.4}, 0.25, 0.25, 0.5, 91000, 40},
        // A supply heated almost to the exhaust temperature, and unequal flows at other air pressures.
        {{"K22550/2.0/E", 1.33, 0.87}, 0.03, 0.05, 2.67 / 1.33},
        {{"K22400/2.7/E", 6, 1, 2}, 0.03, 0.05, 1.5},
        {{"K22000/3.0/E", 4, 1.2, 3}, 0.03, 0.05, 3},
        {{"K20600/2.2/E", 4, 1.2}, 0.03, 0.05, 1.0 / 3, 90000},
        {{"K22550/5.0/E", 4, 0.8, 2}, 0.03, 0.05, 0.5, 95000},
        {{"K21200/3.0/E", 4, 0.8}, 0.03, 0.05, 0.5, 105000},
    };
    for (const auto& [unit, dryTolerance, wetTolerance, hotOverCold, airPressure, correctionPercent, refusals] :
         series) {
        for (const Season* point : {&winter, &spring, &summer, &swimmingHall, &hardFrost}) {
            const Season& season = *point;
            for (const double flowRatio : hotOverCold > 0 ? std::vector{hotOverCold} : std::vector{0.6, 1.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << unit.key << ", " << season.supply.temperature << " °C, " << flowRatio
                                                << ", " << airPressure << " Pa");
                PlateInputs inputs = inputsOf(unit, season);
                inputs[QUENDO_PLATE_IN_HOT_FLOW] *= flowRatio;
                inputs[QUENDO_PLATE_IN_AIR_PRESSURE] = airPressure;
                inputs[QUENDO_PLATE_IN_CORRECTION_PERCENT] = correctionPercent;
                const PlateResults results = ratePlate(unit.key, inputs);
                const bool isRefused = std::ranges::any_of(refusals, [&](const Refusal& refusal) {
                    return refusal.season == point && refusal.flowRatio == flowRatio;
                });
                EXPECT_EQ(results[QUENDO_RESULT_CODE], isRefused ? QUENDO_NO_SOUND_RESULT : QUENDO_OK);
                if (results[QUENDO_RESULT_CODE] != QUENDO_OK) continue;
                // Hard frost lies beyond the air that the fits were made for: there the balance of 10 % holds.
                const double fitTolerance = results[QUENDO_PLATE_OUT_CONDENSATE_FLOW] > 0 ? wetTolerance : dryTolerance;
                const bool isHardFrost = season.supply.temperature == hardFrost.supply.temperature;
                const double tolerance = isHardFrost ? std::max(fitTolerance, 0.1) : fitTolerance;
                expectSound(results, season, airPressure, tolerance);
            }
        }
    }
}

TEST(PlateBalance, RequestsNearWhatTheModelsCanCalculate) {
    const struct {
        const char* what;
        const char* key;
        PlateInputs inputs;
        bool isAnswered;
        double heatTolerance = 0.05;
    } requests[] = {
        {"a supply outlet at the exhaust inlet but for the last digits, three packs",
         "M1000/3.3/E",
         {0, 4.4181, 0, 32.4, 0.034218, 0.3399, 150, -27.9, 0.000367, 2.57, 3, 1011, 0, 80000, 1, 0, 0, 0, 0, 0, 1},
         true,
         0.1},
        // The wet run ends with its condensation factor unsettled; only its run to a settled factor balances.
        {"humid exhaust air against frost, three times the supply",
         "K22550/2.0/E",
         {0, 3.99, 0, 26, 0.014, 1.33, 0, -12, 0.0012, 0.87, 1, 0, 0, 101325, 0, 0, 0, 0, 0, 0, 0},
         true},
        // 37.48 kW given off, 41.30 kW taken up: 10.2 % of the smaller heat apart.
        {"humid exhaust air, five times the supply",
         "K20600/6.0/E",
         {0, 5.8627, 150, 31.4, 0.020453, 1.1725, -150, -10.7, 0.000584, 2.76, 1, 0, 0, 101325, 0, 0, 1, 0, 0, 0, 1},
         false},
    };
    for (const auto& [what, key, inputs, isAnswered, heatTolerance] : requests) {
        SCOPED_TRACE(what);
        const PlateResults results = ratePlate(key, inputs);
        EXPECT_EQ(results[QUENDO_RESULT_CODE], isAnswered ? QUENDO_OK : QUENDO_NO_SOUND_RESULT);
        if (results[QUENDO_RESULT_CODE] != QUENDO_OK) continue;
        const Season season = {{inputs[QUENDO_PLATE_IN_HOT_TEMPERATURE], inputs[QUENDO_PLATE_IN_HOT_WATER_CONTENT]},
                               {inputs[QUENDO_PLATE_IN_COLD_TEMPERATURE], inputs[QUENDO_PLATE_IN_COLD_WATER_CONTENT]}};
        expectSound(results, season, inputs[QUENDO_PLATE_IN_AIR_PRESSURE], heatTolerance);
    }
}

}  // namespace
}  // namespace quendo::test
