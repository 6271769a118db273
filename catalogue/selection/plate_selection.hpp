// The selection run over all plate exchangers of the catalogue.
#pragma once

#include <string>

#include "catalogue/selection/plate_request.hpp"
#include "frame/call_state.hpp"

namespace quendo {

/// The PLATE_SELECTION_LIST, in the order of the catalogue; a code alone when the request is refused.
std::string selectPlateExchangers(const PlateSelectionRequest& request, CALL_STATE& call);

}  // namespace quendo
