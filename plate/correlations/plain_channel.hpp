// The Nusselt number of a channel with smooth walls.
#pragma once

#include "frame/maths.hpp"
#include "frame/real.hpp"

namespace quendo {

struct PlainChannel {
    Extended diameterOverLength;
    Real entranceFactor;  // of turbulent flow
};

inline PlainChannel plainChannelOf(Real hydraulicDiameter, Real flowLength) {
    const Extended diameterOverLength = hydraulicDiameter / flowLength;
    return {diameterOverLength, 1 + POWER(diameterOverLength, 2.0_d / 3)};
}

constexpr Real turbulentFromReynolds = 2300;

/// Stephan's form for laminar flow that develops between parallel plates, or Gnielinski's equation with Filonenko's
/// friction factor where that gives more. `Precision` is that of the constants with which a series was calibrated.
template <class Precision>
Real plainNusseltOf(const PlainChannel& channel, Real reynolds, Real prandtl) {
    const Extended graetz = reynolds * prandtl * channel.diameterOverLength;
    const Real laminar =
        POWER(Precision(432.08) + graetz * (Precision(6.2407) + SQR(2 * graetz / (1 + 22 * prandtl))), 1.0_d / 3);
    if (!(reynolds >= turbulentFromReynolds)) return laminar;

    const Real friction = 1 / square(Precision(0.7904) * LN(reynolds) - Precision(1.64));
    const Real turbulent = friction / 8 * (reynolds - 1000) * prandtl /
                           (1 + Precision(12.7) * SQR(friction / 8) * (POWER(prandtl, 2.0_d / 3) - 1)) *
                           channel.entranceFactor;
    return GET_LARGER(laminar, turbulent);
}

}  // namespace quendo
