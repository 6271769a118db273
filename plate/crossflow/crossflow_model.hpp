// The cross-flow packs: every single series but J and N.
#pragma once

#include "frame/model_rows.hpp"
#include "plate/case_record.hpp"
#include "plate/pack.hpp"

namespace quendo {

/// Rates one to three packs in series. The cell model, where the case asks for it, gives the outlets of one or two.
PackRating rateCrossflowPacks(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase);

}  // namespace quendo
