// The measures of a rotor that rating and pricing share.
#include "wheel/rotor_geometry.hpp"

#include "frame/library.hpp"
#include "frame/maths.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo {
namespace {

/// A construction's small hub and its large one, in m.
struct HubPair {
    // The small hub serves rotors up to and including its limit, the large one only those above
    // its own.
    Real smallHub, smallUpToRotor;
    Real largeHub, largeAboveRotor;
};
constexpr HubPair standardHubs = {0.09, 1.1_s, 0.18, 1.1_s};
constexpr HubPair smallHubs = {0.04, 0.5_s, 0.07, 0.5001_s};
constexpr Real spokedHub = 0.3;

// With the standard hubs and a limit of 4 m, a 1.1 m rotor gets 0.09 m and a 1.2 m rotor 0.18 m.
// Beyond the limit the message appears and the result is 0.
Real chooseHub(const HubPair& hubs, Real diameter, Real diameterLimit) {
    if (diameter <= hubs.smallUpToRotor) return hubs.smallHub;
    if (diameter > hubs.largeAboveRotor && diameter <= diameterLimit) return hubs.largeHub;
    if (diameter > diameterLimit) showMessage("Diameter too big");
    return 0;
}

}  // namespace

Real CALC_HUB_DIAMETER(Real diameter, Real constructionCode, Real diameterLimit) {
    if (isOneOf(constructionCode, CONSTRUCTION_INLINE_STANDARD, CONSTRUCTION_INLINE_STANDARD_PRICED)) {
        return chooseHub(standardHubs, diameter, diameterLimit);
    }
    if (isOneOf(constructionCode, CONSTRUCTION_INLINE_SMALL, CONSTRUCTION_SMALL)) {
        return chooseHub(smallHubs, diameter, diameterLimit);
    }
    // The spoked hub is the same for every diameter; the limit is not consulted and no message
    // appears.
    return isOneOf(constructionCode, CONSTRUCTION_INLINE_SPOKED, CONSTRUCTION_SPOKED) ? spokedHub : Real(0);
}

Real GET_FOIL_THICKNESS(Real usualThickness, int constructionCode) {
    return constructionCode == CONSTRUCTION_SPOKED ? Real(0.07_s) : usualThickness;
}

// Subtracts the arc sine, written as an arc tangent, from a quarter turn: 0.5 gives 90° - 30° =
// 60°, or about 1.047.
Real CALC_ARC_COSINE(Real x) { return 2 * std::atan(1.0_d) + std::atan(-x / SQR(-x * x + 1)); }

}  // namespace quendo
