// Conversions between numbers and texts. None of them depends on the host's locale.
#pragma once

#include <string>
#include <string_view>

#include "frame/real.hpp"

namespace quendo {

/// `x` rounded, half to even, to as many decimals as the mask has "#" after its ".". Trailing zeros are dropped but
/// the point stays: 5 with "#.##" is "5.". What is not finite is written "NAN", "INF" or "-INF".
std::string FORMAT(Extended x, std::string_view mask);

/// The longest text of FORMAT for a stored value and a mask without decimals: a sign and 309 digits.
constexpr int longestWholeFormat = 310;

/// `x` with 15 significant digits, a blank in place of a plus sign and no zero before the point: " .5", "-1.5E-15".
std::string STR(Real x);

/// STR without its blank.
std::string trimmedStr(Real x);

/// The longest text of STR: "-1.23456789012345E-308".
constexpr int longestStr = 22;

/// The number at the start of a text, or 0. It is extended: store it before comparing it with a stored value.
Extended VAL(std::string_view text);

/// VAL(FORMAT(x, mask)), except that a value that is not finite stays as it is.
Extended roundedAsFormatted(Extended x, std::string_view mask);

}  // namespace quendo
