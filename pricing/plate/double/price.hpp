// The list prices of a double-series exchanger. The series has no price rows: its prices come from a parts model.
#pragma once

#include <optional>
#include <string_view>

#include "frame/call_state.hpp"
#include "pricing/plate/price_records.hpp"
#include "pricing/plate/price_summary.hpp"

namespace quendo::plateprice {

/// The lengths of `inputs` are in mm, those of the result in m.
DOUBLE_PRICE_INPUTS BUILD_DOUBLE_PRICE_CASE_RECORD(const PRICE_INPUTS& inputs);

/// The prices of pack and damper, the damper height and the mass; nothing for a combination that is not built, such
/// as a pack without room for plates. Sets `gSize1200`.
std::optional<PRICE_SUMMARY> CALC_DOUBLE_PLATE_PRICE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                                     CALL_STATE& call);

Price CALC_DOUBLE_ACCESSORY_PRICE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key);

}  // namespace quendo::plateprice
