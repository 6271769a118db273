// One run of the single-series physics: a given pack at given inputs.
#pragma once

#include "frame/model_rows.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

/// The outlet states, heat flows and pressures for inputs that have been checked. Pack length, module count and cell
/// model are taken as they stand. Damper height, rating figures and frost limit stay 0.
PLATE_RESULTS CALC_PLATE_EXCHANGER(const TECH_ROW& row, const PLATE_INPUTS& inputs);

}  // namespace quendo
