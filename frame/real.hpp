// The number types: values are stored as doubles, and each expression is worked out with a 64-bit significand.
//
// Prices, plate counts and order codes depend on where a value is rounded, so the types say it:
//   Real       a stored value. Assigning rounds to double; reading widens, so arithmetic on it is extended.
//   Extended   a piece of an expression that has not been stored yet.
//   0.622      a double-precision constant.
//   0.622_d    the same, already widened: for an operation whose other operand is a plain number too.
//   1.2_s      a single-precision constant (1.20000005), widened.
#pragma once

#include <limits>
#include <type_traits>

namespace quendo {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "the library needs the extended precision of the x87");

class Real {
public:
    constexpr Real() = default;

    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    constexpr Real(Number value) : value_(static_cast<double>(value)) {}

    constexpr operator Extended() const { return value_; }

    constexpr Real& operator+=(Extended term) { return *this = *this + term; }
    constexpr Real& operator-=(Extended term) { return *this = *this - term; }
    constexpr Real& operator*=(Extended factor) { return *this = *this * factor; }
    constexpr Real& operator/=(Extended divisor) { return *this = *this / divisor; }

private:
    double value_ = 0;
};

/// The value as a single-precision variable would hold it.
constexpr Extended storeSingle(Extended value) { return static_cast<float>(value); }

constexpr Extended operator""_s(long double decimal) { return storeSingle(decimal); }
constexpr Extended operator""_d(long double decimal) { return static_cast<double>(decimal); }

}  // namespace quendo
