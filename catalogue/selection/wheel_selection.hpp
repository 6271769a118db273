// The selection run over all rotary wheels of the catalogue.
#pragma once

#include <string>

#include "catalogue/selection/wheel_request.hpp"
#include "frame/call_state.hpp"

namespace quendo {

/// The WHEEL_SELECTION_LIST, by family, material, diameter and well height; a code alone when the request is refused.
std::string selectWheels(const WheelSelectionRequest& request, CALL_STATE& call);

}  // namespace quendo
