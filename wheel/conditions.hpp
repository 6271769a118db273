// The conditions under which a row of a correction table applies.
#pragma once

#include <array>
#include <limits>

#include "frame/maths.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheel {

/// A range of values, written as it is read: from(1).below(3), above(2).upTo(4), from(3), below(1).
struct Band {
    Real lowest = -std::numeric_limits<Extended>::infinity();
    Real highest = std::numeric_limits<Extended>::infinity();
    bool includesLowest = true;
    bool includesHighest = true;

    constexpr Band below(Real limit) const { return {lowest, limit, includesLowest, false}; }
    constexpr Band upTo(Real limit) const { return {lowest, limit, includesLowest, true}; }

    constexpr bool contains(Extended x) const {
        return (includesLowest ? x >= lowest : x > lowest) && (includesHighest ? x <= highest : x < highest);
    }
};

constexpr Band anyValue;
constexpr Band from(Real limit) { return {.lowest = limit}; }
constexpr Band above(Real limit) { return {.lowest = limit, .includesLowest = false}; }
constexpr Band below(Real limit) { return anyValue.below(limit); }
constexpr Band upTo(Real limit) { return anyValue.upTo(limit); }

/// A few material codes or heights: {1600, 1800}. The empty choice admits everything.
class Choice {
public:
    template <class... Integers>
    constexpr Choice(Integers... members) : members_{members...}, count_(sizeof...(members)) {}

    constexpr bool contains(int value) const {
        for (int i = 0; i < count_; ++i) {
            if (members_[i] == value) return true;
        }
        return count_ == 0;
    }

private:
    std::array<int, 6> members_;
    int count_;
};

constexpr Choice anyHeight = {};
constexpr Choice anyMaterial = {};
constexpr Choice plainMaterials = {MATERIAL_PLAIN_A, MATERIAL_PLAIN_E};
constexpr Choice sorptionMaterials = {MATERIAL_SORPTION_H, MATERIAL_SORPTION_S, MATERIAL_SORPTION_MS,
                                      MATERIAL_SORPTION_MS_PLUS};

/// A height in m as whole micrometres, rounded to 4 decimals (0.1 mm) unless more are asked for.
inline int micrometresOf(Real height, int decimals = 4) { return storeInt32(ROUND(height, decimals) * 1000000); }

/// Whether two values are the same after rounding.
inline bool agreeTo(int decimals, Real first, Real second) {
    return Real(ROUND(first, decimals)) == Real(ROUND(second, decimals));
}

}  // namespace quendo::wheel
