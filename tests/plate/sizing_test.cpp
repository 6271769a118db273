// Modules and dampers.
#include <gtest/gtest.h>

#include "plate/damper.hpp"
#include "plate/modules.hpp"

namespace quendo {
namespace {

// A module may exceed 1200 by a fraction of a millimetre, so 1200.4 stays whole while 1201 becomes
// two. Module lengths are cut to whole millimetres once a pack is split: 2500 / 3 gives 833. An
// even count raises those three modules to four of 625, but a short pack of 300 remains one.
TEST(Modules, SplitALengthIntoTheFewest) {
    const struct {
        double length;
        bool even;
        double moduleLength, moduleCount;
    } splits[] = {{300, true, 300, 1},  {1000, true, 500, 2},     {1200.4, false, 1200.4, 1}, {1201, false, 600, 2},
                  {2500, true, 625, 4}, {2400.5, false, 1200, 2}, {2500, false, 833, 3}};
    for (const auto& expected : splits) {
        const auto split = SPLIT_LENGTH_INTO_MODULES(expected.length, 400, 1200, expected.even);
        EXPECT_EQ(split.moduleLength, expected.moduleLength) << expected.length;
        EXPECT_EQ(split.moduleCount, expected.moduleCount) << expected.length;
    }
}

// Only a remainder adds a module: 2400 fills two exactly and 2401 needs a third. A length of 0
// needs none.
TEST(Modules, CountRoundsUp) {
    for (const auto& [length, count] : {std::pair{0, 0}, {1200, 1}, {2400, 2}, {2401, 3}}) {
        EXPECT_EQ(COUNT_WHOLE_MODULES(length, 1200), count);
    }
}

TEST(Damper, IsAsHighAsItsFlowAreaNeeds) {
    // 120 Pa drive air of 1.2 kg/m³ through a loss coefficient of 2 at 10 m/s, so 5 m³/s need half a square metre.
    const BypassAir air{18000, 120, 20, 1.2 * 287 * 293.15};
    // The damper type is dereferenced unchecked, so only codes that exist may be passed.
    const auto heightOf = [&](int code, Real width) { return CALC_DAMPER_HEIGHT(*findDamperType(code), width, air); };
    EXPECT_EQ(heightOf(1, 1000), 500);
    EXPECT_EQ(heightOf(111, 1000), 710);   // 500 √2
    EXPECT_EQ(heightOf(1101, 1000), 680);  // 500 / 0.777 + 40
    EXPECT_EQ(heightOf(1011, 2250), 310);  // 500 √0.7 / 1.566 + 40
    EXPECT_EQ(heightOf(1, 3450), 150);     // 144.9
    // Damper 1011 fits a width of 2250 but not 2300. The missing height says so, and callers must
    // handle it before using the value.
    EXPECT_EQ(heightOf(1011, 2300), std::nullopt);
}

}  // namespace
}  // namespace quendo
