// Rates an exchanger of the double (two-stage) series.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "frame/model_keys.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

/// Rates any size and spacing that is built, listed in the catalogue or not. Every failure is a code in the results.
/// The frost limit and the mass stay 0.
PLATE_RESULTS CALC_DOUBLE_PLATE_EXCHANGER(const PLATE_INPUTS& inputs, const SizeAndSpacing& plates, CALL_STATE& call);

/// Rates the exchanger that a PRODUCT_CODE names. The code gives the pack length, and some inputs are fixed.
PLATE_RESULTS rateProductCode(PLATE_INPUTS inputs, std::string_view productCode, CALL_STATE& call);

}  // namespace quendo
