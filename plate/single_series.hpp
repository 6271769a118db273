// The whole rating of a single-series model: modules, damper, design point and efficiency class.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "frame/model_rows.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

// Both expect inputs that have passed checkInletAir. Neither finds the frost limit.

/// For a host that asks for one model by `key`.
PLATE_RESULTS rateSingleSeries(const PLATE_INPUTS& inputs, const TECH_ROW& row, std::string_view key, CALL_STATE& call);

/// For the selection run. Its damper has to settle a little more closely, and may thus come out different.
PLATE_RESULTS CALC_PLATE_CANDIDATE(const PLATE_INPUTS& inputs, const TECH_ROW& row, CALL_STATE& call);

}  // namespace quendo
