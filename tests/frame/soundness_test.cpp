// The bounds that every rating keeps: spans, fractions and the heat balance.
#include "frame/soundness.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quendo {
namespace {

TEST(Soundness, ASpanHoldsItsBoundsAndTheirLastDigitsButNothingBeyond) {
    const struct {
        Extended value, first, second;
        bool isWithin;
    } cases[] = {
        {32.4, 32.4, -27.9, true},
        {32.4 + 9e-13, 32.4, -27.9, true},  // an outlet rebuilt from enthalpies
        {-27.9 - 1e-10, -27.9, 32.4, true},
        {32.4 + 1e-6, 32.4, -27.9, false},
        {-28, 32.4, -27.9, false},
        {5, 5, 5, true},
        {std::numeric_limits<Extended>::quiet_NaN(), -1, 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWithinInlets(c.value, c.first, c.second), c.isWithin) << c.value;
    EXPECT_TRUE(isFraction(0));
    EXPECT_TRUE(isFraction(1 + 1e-14));
    EXPECT_FALSE(isFraction(-0.001));
    EXPECT_FALSE(isFraction(1.001));
}

TEST(Soundness, TheBalanceIsMeasuredAgainstTheSmallerHeat) {
    // 37.48 kW given off and 41.30 kW taken up differ by 9.2 % of the larger, but 10.2 % of the smaller.
    EXPECT_FALSE(isBalanced(37.48, 41.30, crossflowBalance));
    EXPECT_FALSE(isBalanced(41.30, 37.48, crossflowBalance));
    EXPECT_TRUE(isBalanced(37.48, 41.0, crossflowBalance));
    EXPECT_TRUE(isBalanced(37.48, 41.30, marchingBalance));
    EXPECT_TRUE(isBalanced(0, 0, crossflowBalance));
    EXPECT_FALSE(isBalanced(0, 1e-3, marchingBalance));
}

}  // namespace
}  // namespace quendo
