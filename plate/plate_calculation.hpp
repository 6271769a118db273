// The rating of any plate model by its key.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

struct RatedModel {
    PLATE_RESULTS results;
    std::string_view key;  // as the host gets it back: trimmed once a single-series pack has been laid out
};

RatedModel ratePlateModel(const PLATE_INPUTS& inputs, std::string_view key, CALL_STATE& call);

}  // namespace quendo
