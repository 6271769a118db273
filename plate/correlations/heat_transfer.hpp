// Heat transfer between the air in a channel and its plates. Coefficients are in W/(m² K).
#pragma once

#include "frame/model_rows.hpp"
#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"
#include "plate/correlations/plain_channel.hpp"

namespace quendo {

/// All that the coefficient owes to the channel alone. The models ask for thousands of coefficients of one channel.
struct TransferSurface {
    Real hydraulicDiameter;  // m
    Real flowLength;         // m
    PlainChannel plainChannel;
    char surfaceType = 'S';
    Real profileFactor;     // the geometric part of the enhancement by the profile
    Real embossBonus;       // what the larger embossed plates add to it
    Real dampedBelow;       // the Reynolds number under which the enhancement is damped
    bool fadesOut = false;  // and whether it then vanishes altogether
};

TransferSurface transferSurfaceOf(const TECH_ROW& row, Real hydraulicDiameter, Real flowLength);

/// Developing laminar flow, or Gnielinski's turbulent flow where that gives more, enhanced by the plate's profile.
Real CALC_HEAT_TRANSFER_COEFFICIENT(const TransferSurface& surface, const ChannelAir& air);

/// The ribs of a channel, which act as straight fins.
struct Fins {
    Real thickness;     // m
    Real height;        // m; 0 without ribs
    Real pitch;         // m
    Real conductivity;  // W/(m K)
};

/// The coefficient with what the fins add, referred to the plate area.
Real APPLY_FIN_EFFICIENCY(Real coefficient, const Fins& fins);

/// Two coefficients in series; the plate between them has no resistance to speak of.
constexpr Real overallCoefficientOf(Real hot, Real cold) { return cold * hot / (cold + hot); }

}  // namespace quendo
