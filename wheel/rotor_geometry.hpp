// The measures of a rotor that rating and pricing share.
#pragma once

#include "frame/real.hpp"

namespace quendo {

constexpr Real aluminiumDensity = 2700;  // kg/m³
constexpr Real hubDiameterLimit = 4.0;   // m, the largest rotor for which there is a hub

/// The hub diameter in m for a rotor diameter in m; 0 where there is none. The code is compared exactly.
/// Above `diameterLimit` the user is told so in a message box.
Real CALC_HUB_DIAMETER(Real diameter, Real constructionCode, Real diameterLimit);

/// The foil thickness in mm: the usual one, except for the spoked construction, which has a stronger foil.
Real GET_FOIL_THICKNESS(Real usualThickness, int constructionCode);

/// The arc cosine in radians. Outside −1 to 1 it stays finite, but means nothing.
Real CALC_ARC_COSINE(Real x);

}  // namespace quendo
