// The S-shaped curve that several calibration fits use.
#pragma once

#include "frame/maths.hpp"
#include "frame/real.hpp"

namespace quendo {

/// A Morgan-Mercer-Flodin curve: from `atZero` to `atInfinity`.
struct GrowthCurve {
    Real atZero, atInfinity;
    Real scale, exponent;

    Extended operator()(Extended x) const {
        const Extended power = POWER(x, exponent);
        return (scale * atZero + atInfinity * power) / (power + scale);
    }
};

}  // namespace quendo
