// The number types, the rounding rules and the elementary functions.
#include "frame/maths.hpp"

#include <gtest/gtest.h>

#include <random>

namespace quendo {
namespace {

TEST(Numbers, AnExpressionIsExtendedUntilItIsStored) {
    const Real one = 1;
    // 2^-60 is too small to change 1 in a double with its 53 bits, but fits into the 64 bits of an
    // extended number.
    const Real tiny = 0x1p-60;
    // Storing rounds to double, so the tiny part is lost here, while the unstored sum on the next
    // line keeps it.
    const Real stored = one + tiny;
    EXPECT_EQ(one + tiny - one, tiny);
    EXPECT_EQ(stored - one, 0);
    EXPECT_EQ(1.2_s, 1.2000000476837158);
}

TEST(Numbers, RoundingIsHalfToEvenOnTheStoredValue) {
    // Exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. 2.675 and 1.005 have no exact
    // double and are stored slightly lower, so they round down.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {2.675, 2, 2.67}, {1.005, 2, 1}};
    for (const auto& c : cases) EXPECT_EQ(Real(ROUND(c.value, c.decimals)), c.rounded) << c.value;
    // -1 decimals act like 18, and the next line shows that 20 decimals round no finer than 18 do.
    EXPECT_EQ(ROUND(1.6e-18, -1), ROUND(1.6e-18, 18));
    EXPECT_EQ(ROUND(1.6e-18, 20), 2e-18L);
}

TEST(Numbers, WholeNumbers) {
    // INT goes down and FIX towards zero, which differs for -2.5. Storing rounds half to even, so
    // 32767.5 becomes 32768, which 16 bits cannot hold, and the result is the lowest value.
    const struct {
        double value, floor, truncated, ceiling;
        int stored16;
    } cases[] = {
        {2.5, 2, 2, 3, 2},
        {3.5, 3, 3, 4, 4},
        {-2.5, -3, -2, -2, -2},
        {7, 7, 7, 7, 7},
        {32767.4, 32767, 32767, 32768, 32767},
        {32767.5, 32767, 32767, 32768, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(INT(c.value), c.floor);
        EXPECT_EQ(FIX(c.value), c.truncated);
        EXPECT_EQ(CEIL(c.value), c.ceiling);
        EXPECT_EQ(storeInt16(c.value), c.stored16);
    }
    EXPECT_EQ(storeInt32(3e9), INT32_MIN);
    EXPECT_EQ(storeInt32(notANumber), INT32_MIN);
}

TEST(Numbers, FunctionsOutsideTheirDomain) {
    EXPECT_EQ(LN(0), 0);
    EXPECT_EQ(LN(-1), 0);
    EXPECT_EQ(SQR(-4), -4);
    EXPECT_EQ(POWER(0, 0), 1);
    EXPECT_EQ(POWER(0, 2), 0);
    // A negative base takes the exponent rounded to a whole number: 2.5 goes to the even 2 and
    // gives 4, while 2.6 goes to 3 and gives -8.
    EXPECT_EQ(Real(POWER(-2, 2.5)), 4);
    EXPECT_EQ(Real(POWER(-2, 2.6)), -8);
    EXPECT_EQ(EXP(-1e300), 0);
    EXPECT_FALSE(isFinite(EXP(1e300)));
    for (const Extended x : {POWER(0, -1), POWER(notANumber, 2), LN(notANumber), EXP(notANumber)})
        EXPECT_TRUE(isNan(x));
}

TEST(Numbers, ExponentialAndLogarithmMatchTheStandardLibraryToTheLastBits) {
    std::mt19937_64 random(1);
    // The ranges go from arguments close to 0 up to 750, where the exponential is too large for a
    // double but not for an extended number.
    for (const Extended range : {1e-6, 0.5, 20.0, 750.0}) {
        std::uniform_real_distribution<Extended> within(-range, range);
        for (int i = 0; i < 2000; ++i) {
            const Extended x = within(random);
            const Extended y = std::exp(x);
            ASSERT_LT(ABS(EXP(x) / y - 1), 5e-19) << x;
            // Compared with std::log(y) and not with x, because rounding y has already lost part
            // of a small x.
            ASSERT_LT(ABS(LN(y) / std::log(y) - 1), 5e-19) << y;
        }
    }
    EXPECT_EQ(EXP(0), 1);
    EXPECT_EQ(LN(1), 0);
}

}  // namespace
}  // namespace quendo
