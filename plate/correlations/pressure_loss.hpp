// The pressure that the air loses in one channel.
#pragma once

#include <string_view>

#include "frame/model_rows.hpp"
#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"

namespace quendo {

struct FrictionChannel {
    Real hydraulicDiameter;  // m
    Real flowLength;         // m
    Real ownSpacing;         // m
    Real otherSpacing;       // m, of the other stream's channel
    Real plateThickness;     // m
    Real embossAngle;        // radians
};

constexpr Real turbulentFrictionReynolds = 2100;

/// Contraction into and expansion out of one plate, after Kays and London.
Real entranceAndExitCoefficient(Real ownSpacing, Real otherSpacing, Real plateThickness, Real reynolds);

/// The number of plates, one behind the other, of which a model is built: the air enters and leaves each of them.
int sizeClassOf(std::string_view modelKey);

/// Friction with the losses at entrance and exit, in Pa.
Real CALC_CHANNEL_PRESSURE_LOSS(const TECH_ROW& row, const FrictionChannel& channel, const ChannelAir& air);

}  // namespace quendo
