// The J series: counter-flow plates with a cross-flow header at each end.
#pragma once

#include "frame/model_rows.hpp"
#include "plate/case_record.hpp"
#include "plate/pack.hpp"

namespace quendo {

/// Marches both streams through the plate's segments until the outlets settle; with the cell model, a grid over the
/// plate then refines the outlets. Exchangers in series count as one that is so many times longer.
PackRating CALC_COUNTERFLOW_EXCHANGER(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase);

}  // namespace quendo
