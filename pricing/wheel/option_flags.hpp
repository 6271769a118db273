// The option flags of a wheel: a number whose decimal digits each order one option.
#pragma once

#include <string_view>

namespace quendo::wheelprice {

constexpr int optionFlagDigits = 7;

/// From the last digit to the first. The options go by the letters that order each of them alone.
struct WHEEL_OPTION_FLAGS {
    bool db, ra, rb, rc, rd, re, ci;
};

/// Only a "1" orders an option; what stands before the last seven characters is ignored.
WHEEL_OPTION_FLAGS readOptionFlags(std::string_view digits);

/// The two letters of a combination, in which "CI" has no share; "" for a combination that has none.
std::string_view MAP_OPTION_FLAGS_TO_CODE(int optionFlags);

}  // namespace quendo::wheelprice
