// What the rows of the wheel price tables are keyed by: ranges of a size, and sets of codes.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "frame/real.hpp"
#include "frame/tables.hpp"

namespace quendo::wheelprice {

constexpr Real unlimited = std::numeric_limits<Extended>::infinity();

/// The stored value next above and next below a positive bound: for a range that leaves the bound out.
constexpr Real above(Real bound) { return std::bit_cast<Real>(std::bit_cast<std::uint64_t>(bound) + 1); }
constexpr Real below(Real bound) { return std::bit_cast<Real>(std::bit_cast<std::uint64_t>(bound) - 1); }

/// Both ends belong to it.
struct Range {
    Real lowest, highest;

    constexpr bool contains(Real size) const { return size >= lowest && size <= highest; }
};

constexpr Range upTo(Real highest) { return {-unlimited, highest}; }
constexpr Range from(Real lowest) { return {lowest, unlimited}; }
constexpr Range anySize{-unlimited, unlimited};

struct Band {
    Range sizes;
    Real value;
};

/// The value of the first band that contains the size; 0 outside all of them.
constexpr Real bandValue(std::span<const Band> bands, Real size) {
    const Band* band = findRowWhere(bands, [&](const Band& row) { return row.sizes.contains(size); });
    return band ? band->value : Real(0);
}

/// base + slope × size
struct Linear {
    Real base, slope;

    constexpr Real at(Real size) const { return base + slope * size; }
};

/// Some of the codes from 0 to 31.
class CodeSet {
public:
    constexpr CodeSet(std::initializer_list<int> codes) {
        for (const int code : codes) members_ |= 1U << code;
    }

    constexpr bool contains(int code) const { return code >= 0 && code < 32 && (members_ >> code & 1U) != 0; }

private:
    std::uint32_t members_ = 0;
};

}  // namespace quendo::wheelprice
