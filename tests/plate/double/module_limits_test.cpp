// Module lengths of the double series.
#include "plate/double/module_limits.hpp"

#include <gtest/gtest.h>

namespace quendo {
namespace {

// Checks the shortest and longest module length for a plate size and spacing, and the choice
// between short and long modules that a pack length leads to. The call state has to agree with the
// size passed beside it, so each test derives it here.
CALL_STATE callFor(int plateSize) { return {.gSize1200 = plateSize == 1200}; }

TEST(DoubleModules, LengthsFollowSizeAndSpacingBand) {
    // Some rows expect a shortest length above the longest, such as 1200 against 950, so the two
    // must not be taken for an ordered range.
    const struct {
        int size;
        double spacing;
        int shortest, longest;
    } cases[] = {{600, 1.9, 500, 1200},  {1000, 2.2, 500, 1050},  {1700, 2.2, 500, 1150},  {1200, 2.2, 0, 650},
                 {850, 2.5, 700, 1200},  {2400, 2.7, 500, 750},   {2000, 3.0, 1000, 1150}, {2400, 3.0, 700, 850},
                 {1200, 3.5, 1200, 950}, {1200, 4.3, 1200, 1100}, {1200, 4.5, 1200, 1200}, {500, 6.0, 1200, 1000},
                 {500, 1.8, 1200, 1200}};
    for (const auto& [size, spacing, shortest, longest] : cases) {
        SCOPED_TRACE(testing::Message() << size << '/' << spacing);
        // The two functions take size and spacing in opposite order, and a swap would still
        // compile.
        EXPECT_EQ(GET_MIN_MODULE_LENGTH(spacing, size, callFor(size)), shortest);
        EXPECT_EQ(GET_MAX_MODULE_LENGTH(size, spacing, callFor(size)), longest);
    }
}

TEST(DoubleModules, ShortOnesAreChosenWhereTheyMakeADifference) {
    const auto choice = [](int size, double spacing, double length) {
        return CHECK_MODULE_SPLIT(spacing, length, size, callFor(size));
    };
    EXPECT_EQ(choice(600, 2.2, 400), ModuleChoice::shortModules);
    EXPECT_EQ(choice(600, 2.7, 1400), ModuleChoice::longModules);    // two either way
    // Rounded up, 1400 / 500 = 2.8 gives three modules and 1400 / 750 = 1.87 gives two.
    EXPECT_EQ(choice(1200, 2.7, 1400), ModuleChoice::shortModules);  // three of 500 against two of 750
    EXPECT_EQ(choice(2400, 2.0, 1500), ModuleChoice::notAvailable);
    EXPECT_EQ(choice(600, 4.0, 0), ModuleChoice::notAvailable);
}

}  // namespace
}  // namespace quendo
