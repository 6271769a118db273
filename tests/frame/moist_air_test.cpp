// Moist air against steam tables and worked numbers.
#include "frame/moist_air.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/result_codes.hpp"

namespace quendo {
namespace {

TEST(MoistAir, SaturationPressureFollowsTheSteamTable) {
    const std::pair<double, double> barsAt[] = {{0, 0.006112}, {20, 0.023393}, {50, 0.12352}, {100, 1.01418}};
    for (const auto& [temperature, bars] : barsAt) {
        // The ratio is compared and not the difference, so that 0.3 percent applies equally at
        // 0.006 bar and at 1 bar.
        EXPECT_NEAR(CALC_SATURATION_PRESSURE_BAR(temperature) / bars, 1, 0.003) << temperature;
    }
    // Pins the value of the fit itself, which lies about 0.16 percent below the 0.023393 of the
    // table.
    EXPECT_NEAR(CALC_SATURATION_PRESSURE_BAR(20), 0.023355, 5e-7);
}

TEST(MoistAir, SaturationPressureIsItsFitToTheLastDigits) {
    for (int step = 0; step < 900; ++step) {
        // The steps run from -60 to about 92.8 degrees. The temperature is stored as a Real first,
        // so both sides start from the same rounded number.
        const Real temperature = -60 + 0.17 * step;
        const Extended t = temperature + 273.15;
        const Extended logarithm = -2892.3693 / t + 19.3011421 - 1.2563 * std::log(t) - 0.0049369728 * t +
                                   5.606905e-06 * t * t - 4.645869e-09 * t * t * t + 3.7874e-12 * t * t * t * t;
        // 2.30258509299 turns the decimal logarithm into a natural one, and the factors then lead
        // to bar. They must stay as written: 1e-5 in place of 9.999999e-06 would shift the result
        // by 1e-7, far beyond the 5e-15 allowed.
        const Extended bars = std::exp(2.30258509299 * logarithm) * 133.322 * 9.999999e-06;
        ASSERT_NEAR(CALC_SATURATION_PRESSURE_BAR(temperature) / bars, 1, 5e-15) << temperature;
    }
}

TEST(MoistAir, WaterContentAndRelativeHumidityAreInverse) {
    EXPECT_NEAR(CALC_HUMIDITY_RATIO(20, 50, 101325), 0.00726, 2e-5);
    for (const double temperature : {-20, 5, 40}) {
        // 120 percent is included because neither direction cuts off at saturation, so
        // oversaturated air must come back unchanged.
        for (const double humidity : {0, 35, 120}) {
            const Real waterContent = CALC_HUMIDITY_RATIO(temperature, humidity, 90000);
            // The pressure must be the same in both directions, as the water content depends on
            // it.
            EXPECT_NEAR(CALC_RELATIVE_HUMIDITY(temperature, waterContent, 90000), humidity, 1e-11);
        }
    }
}

TEST(MoistAir, DewPoint) {
    const Real saturation = CALC_SATURATION_PRESSURE_BAR(20);
    EXPECT_NEAR(FIND_DEW_POINT(50, saturation, 20), 9.27, 0.02);
    // At saturation the air temperature itself comes back exactly, without the error of a search.
    EXPECT_EQ(FIND_DEW_POINT(100, saturation, 20), 20);
    // Nearly dry air gets the fixed value -273 and raises no failure, unlike the 150 percent on
    // the next line.
    EXPECT_EQ(FIND_DEW_POINT(0.005, saturation, 20), -273);
    EXPECT_THROW(FIND_DEW_POINT(150, saturation, 20), CalculationFailure);
}

TEST(MoistAir, PropertiesAtRoomTemperature) {
    // The figure equals 1.005 * 20 + 0.008 * (2500 + 1.86 * 20), that is 20.1 + 20.2976.
    EXPECT_DOUBLE_EQ(CALC_ENTHALPY(20, 0.008), 40.3976);
    EXPECT_NEAR(CALC_HUMID_AIR_DENSITY(101325, 0, 20), 1.2043, 5e-5);
    // The second argument is the vapour pressure in Pa, here about that of saturated air at 20
    // degrees. Vapour is lighter than dry air, so the density falls from 1.2043 to 1.194.
    EXPECT_NEAR(CALC_HUMID_AIR_DENSITY(101325, 2339, 20), 1.194, 5e-4);
    const AirProperties air = CALC_AIR_PROPERTIES(20);
    EXPECT_NEAR(air.heatCapacity, 1006.8829076, 1e-9);
    EXPECT_NEAR(air.conductivity, 0.0259790289084, 1e-13);
    EXPECT_NEAR(air.viscosity, 17.98743508e-6, 1e-15);
}

}  // namespace
}  // namespace quendo
