// From a rated plate exchanger to its entry in the selection list.
#pragma once

#include <string>

#include "catalogue/selection/plate_request.hpp"
#include "frame/call_state.hpp"
#include "frame/model_rows.hpp"
#include "frame/number_text.hpp"

namespace quendo {

/// What an entry adds to its order code at the most: a warning, 27 figures, the price and the "_".
constexpr int longestPlateEntryTail = 5 + 27 * (1 + longestStr) + (1 + longestWholeFormat) + 1;

/// Lists the model with its price when it is within the limits, and with its code when it has failed.
void APPEND_PLATE_SELECTION_ENTRY(std::string& list, const TECH_ROW& row, const PLATE_RESULTS& rating,
                                  const PlateSelectionRequest& request, CALL_STATE& call);

}  // namespace quendo
