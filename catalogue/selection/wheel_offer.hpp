// What a selection list says of a wheel besides its rating: order code, outline, mass and price.
#pragma once

#include <string>

#include "catalogue/selection/wheel_candidates.hpp"
#include "frame/call_state.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo {

/// mm. They stay extended up to their text.
struct CasingOutline {
    Extended width = 0, height = 0, depth = 0;
};

struct WheelOffer {
    Real resultCode;  // CODE_OK, or what the price has failed with
    bool isAffordable = false;
    std::string orderCode;
    CasingOutline outline;
    Real wheelMass;  // kg
    Real price;
};

/// Prices a candidate as it was rated.
WheelOffer PRICE_WHEEL_CANDIDATE(const WheelCandidate& candidate, const WHEEL_INPUTS& rated,
                                 const WheelSelectionRequest& request, CALL_STATE& call);

}  // namespace quendo
