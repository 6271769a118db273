// Net efficiency and its class.
#include "frame/net_efficiency.hpp"

#include <gtest/gtest.h>

#include "frame/maths.hpp"

namespace quendo {
namespace {

// Checks how fan power lowers the efficiency and which class follows: one duty with known losses,
// then a table on both sides of each class limit.
TEST(NetEfficiency, FanPowerIsPaidOutOfTheHeat) {
    // 1 m³/s against 300 Pa takes 500 W: a twentieth of 10 kW.
    const RecoveryDuty duty = {3600, 20, 0.76, 100, 200, 10, 101325};
    // The duty holds a fraction, the result is in percent: 76 × 0.95 = 72.2. That puts it in class
    // 2, where 0.76 itself would be class 1.
    EXPECT_NEAR(CALC_NET_EFFICIENCY(duty), 72.2, 1e-12);
    EXPECT_EQ(CALC_EFFICIENCY_CLASS(duty), 2);
}

TEST(NetEfficiency, WithoutFanPowerTheClassIsThatOfTheEfficiency) {
    // The limits are 0.74, 0.70, 0.65 and 0.60; exactly 0.6 still counts as 4, and NaN falls into
    // the last class.
    const std::pair<Real, int> classes[] = {{0.7401, 1}, {0.7399, 2}, {0.7001, 2},  {0.6999, 3},    {0.6501, 3},
                                            {0.6499, 4}, {0.6, 4},    {0.59999, 5}, {notANumber, 5}};
    for (const auto& [efficiency, expected] : classes) {
        const RecoveryDuty duty = {3600, 20, efficiency, 0, 0, 10, 101325};
        EXPECT_EQ(CALC_EFFICIENCY_CLASS(duty), expected) << efficiency;
        // Without pressure losses the net efficiency is reported as 0, although the class is still
        // found.
        EXPECT_EQ(CALC_NET_EFFICIENCY(duty), 0);
    }
    // No heat gives class 5 even at an efficiency of 0.8.
    EXPECT_EQ(CALC_EFFICIENCY_CLASS({3600, 20, 0.8, 100, 100, 0, 101325}), 5);
}

}  // namespace
}  // namespace quendo
