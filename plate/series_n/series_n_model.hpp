// The N series: a plate of ten by ten cells, through which both streams are marched in cross flow.
#pragma once

#include "frame/model_rows.hpp"
#include "plate/case_record.hpp"
#include "plate/pack.hpp"

namespace quendo {

/// Rates one pack, following the condensation cell by cell.
PackRating CALC_SERIES_N_EXCHANGER(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase);

}  // namespace quendo
