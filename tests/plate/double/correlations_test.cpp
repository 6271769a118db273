// The correlations of the double series, against worked numbers and their own seams.
#include <gtest/gtest.h>

#include "plate/double/air.hpp"
#include "plate/double/damper_sizing.hpp"
#include "plate/double/effectiveness.hpp"
#include "plate/double/leakage.hpp"

namespace quendo::double_series {
namespace {

TEST(DoubleAir, DewPointInvertsSaturationPressure) {
    EXPECT_NEAR(CALC_DOUBLE_SATURATION_PRESSURE(20), 2335.5, 0.1);
    for (const double temperature : {-10, 0, 20, 40}) {
        EXPECT_NEAR(CALC_DOUBLE_DEW_POINT(CALC_DOUBLE_SATURATION_PRESSURE(temperature)), temperature, 0.05);
    }
}

TEST(DoubleAir, SensibleHeatRatioFollowsTheEnthalpyChart) {
    const MoistAir room = moistAirAt(22, 50, 101325);  // 8.2 g/kg, dew point 11.1 °C
    EXPECT_EQ(CALC_SENSIBLE_HEAT_RATIO(room, 15, 10, 101325), 1);
    // To 5 °C and 5.4 g/kg: 17.3 kJ/kg are sensible and 7.1 latent.
    EXPECT_NEAR(CALC_SENSIBLE_HEAT_RATIO(room, 5, 0, 101325), 0.71, 0.005);
}

TEST(DoubleStages, MatchTheClosedFormsOfCounterFlow) {
    const auto efficiencyOf = [](int stages, double hot, double cold, double capacityRatio) {
        return CALC_SERIES_EFFECTIVENESS(stages, {hot, cold}, {25, 5}, capacityRatio).efficiency;
    };
    EXPECT_NEAR(efficiencyOf(1, 0.3, 0.6, 0.5).cold, 0.6, 1e-12);
    EXPECT_NEAR(efficiencyOf(3, 0.5, 0.5, 1).hot, 0.75, 1e-12);
    // ((1 − 0.25) / (1 − 0.5))² = 9/4, and (9/4 − 1) / (9/4 − 0.5) = 5/7.
    EXPECT_NEAR(efficiencyOf(2, 0.5, 0.25, 0.5).hot, 5.0 / 7, 1e-12);
    EXPECT_NEAR(efficiencyOf(2, 0.25, 0.5, 0.5).hot, 2.5 / 7, 1e-12);
}

TEST(DoubleDamper, HeightIsThatOfTheJetInWholeCentimetres) {
    // 100 Pa drive air of 1.2 kg/m³ at 9.129 m/s through a loss coefficient of 2, so 0.5 m³/s need 0.05477 m².
    const auto heightOf = [](int damperCode, int plateSize) {
        return CALC_DOUBLE_DAMPER_HEIGHT(*findDamperType(damperCode), modelOf(plateSize, 3), 0.5, 100, 1.2);
    };
    EXPECT_EQ(heightOf(1, 1000), 60);     // 0.99 m wide
    EXPECT_EQ(heightOf(1101, 500), 200);  // 0.352 m wide, and a frame of 40 mm
    EXPECT_EQ(heightOf(1101, 1200), 90);  // none listed: 1.19 m wide
}

TEST(DoubleLeakage, FitsMeetTheirStraightLines) {
    const auto stepAt = [](auto fraction, int spacingCode, double difference) {
        return fraction(difference, spacingCode) - fraction(difference - 1e-6, spacingCode);
    };
    const std::pair<int, double> seams[] = {{20, 706}, {25, 704}, {30, 703}, {40, 697}, {50, 701}, {60, 895}};
    for (const auto& [spacingCode, difference] : seams) {
        EXPECT_NEAR(stepAt(CALC_LEAKAGE_FRACTION, spacingCode, difference), 0, 0.005) << spacingCode;
    }
    for (const int spacingCode : {20, 25, 27, 28, 30, 40, 50, 55, 60, 85}) {
        const double difference = spacingCode <= 50 ? 800 : 1000;
        EXPECT_NEAR(stepAt(CALC_LEAKAGE_FRACTION_1200, spacingCode, difference), 0, 0.005) << spacingCode;
        EXPECT_GT(CALC_LEAKAGE_FRACTION_1200(difference, spacingCode), 0.05) << spacingCode;
    }
    EXPECT_EQ(CALC_LEAKAGE_FRACTION(500, 90), 0);
    EXPECT_EQ(CALC_LEAKAGE_FRACTION_1200(500, 22), 0);
}

}  // namespace
}  // namespace quendo::double_series
