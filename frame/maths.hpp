// Rounding rules and elementary functions. All of them stay extended: the caller decides where a value is stored.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "frame/real.hpp"

namespace quendo {

constexpr Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();

/// 10^0 to 10^27: the powers of ten that are exact in extended precision.
inline constexpr auto powersOfTen = [] {
    std::array<Extended, 28> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
    return powers;
}();

inline bool isFinite(Extended x) { return std::isfinite(x); }
inline bool isNan(Extended x) { return std::isnan(x); }
inline Extended ABS(Extended x) { return std::fabs(x); }

constexpr Extended GET_SMALLER(Extended a, Extended b) { return b < a ? b : a; }
constexpr Extended GET_LARGER(Extended a, Extended b) { return b > a ? b : a; }

/// `x` held between two bounds; a NaN stays a NaN.
constexpr Extended clamped(Extended x, Extended lowest, Extended highest) {
    return GET_SMALLER(GET_LARGER(x, lowest), highest);
}

/// Whether `x` equals one of the values exactly.
constexpr bool isOneOf(const auto& x, const auto&... values) { return ((x == values) || ...); }

/// Rounds to a number of decimals, ties to even. More than 18 decimals, or fewer than none, count as 18.
inline Extended ROUND(Extended x, int decimals) {
    const Extended scale = powersOfTen[decimals < 0 || decimals > 18 ? 18 : decimals];
    return std::rint(x * scale) / scale;
}

/// The largest whole number not above `x`.
inline Extended INT(Extended x) {
    const Extended nearest = std::rint(x);
    return nearest > x ? nearest - 1 : nearest;
}

/// The smallest whole number not below `x`.
inline Extended CEIL(Extended x) { return -INT(-x); }

/// `x` without its fraction.
inline Extended FIX(Extended x) { return x < 0 ? CEIL(x) : INT(x); }

/// The value as an integer variable would hold it: ties to even, and the lowest integer for whatever does not fit.
template <class Integer>
Integer storeInteger(Extended x) {
    using Limits = std::numeric_limits<Integer>;
    const Extended nearest = std::rint(x);
    return nearest >= Limits::min() && nearest <= Limits::max() ? static_cast<Integer>(nearest) : Limits::min();
}
inline int storeInt16(Extended x) { return storeInteger<std::int16_t>(x); }
inline int storeInt32(Extended x) { return storeInteger<std::int32_t>(x); }

/// The square root; a negative `x` comes back unchanged.
inline Extended SQR(Extended x) { return x < 0 ? x : std::sqrt(x); }

/// The natural logarithm; 0 for an `x` of 0 or below.
Extended LN(Extended x);

Extended EXP(Extended x);

/// base^exponent. A negative base has its exponent rounded to a whole number; 0 to a negative power is a NaN.
Extended POWER(Extended base, Extended exponent);

constexpr Extended square(Extended x) { return x * x; }
constexpr Extended cube(Extended x) { return x * x * x; }

/// base^exponent multiplied out, for an exponent of 0 or more.
constexpr Extended wholePower(Extended base, int exponent) {
    Extended power = 1;
    for (; exponent > 0; exponent /= 2, base *= base) {
        if (exponent % 2 != 0) power *= base;
    }
    return power;
}

/// c[0] + c[1] x + c[2] x² + …
template <class Coefficient, std::size_t count>
constexpr Extended polynomial(Extended x, const Coefficient (&coefficients)[count]) {
    Extended sum = coefficients[count - 1];
#pragma GCC unroll 16
    for (std::size_t i = count - 1; i > 0; --i) sum = sum * x + coefficients[i - 1];
    return sum;
}

}  // namespace quendo
