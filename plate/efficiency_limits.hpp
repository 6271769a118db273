// Calibration fits that hold the efficiencies of the models to what was measured.
#pragma once

#include "frame/model_rows.hpp"
#include "frame/real.hpp"
#include "plate/case_record.hpp"
#include "plate/hot_and_cold.hpp"
#include "plate/pack.hpp"

namespace quendo {

/// The figures that the limits change.
struct Performance {
    HotAndCold<> efficiency;
    Real condensateFlow;  // kg/h
};

/// A model's rating with all that the limits ask about it.
struct RatedCase {
    const TECH_ROW& row;
    const CASE_RECORD& plateCase;
    HotAndCold<> massFlow;  // kg/s, as the host gave them
    PackRating rating;
};

/// Whether the hot air is so humid that limitCondensationGain may have something to do.
bool isVeryHumid(const CASE_RECORD& plateCase);

/// Takes back a part of what condensation adds to the cold efficiency with dry air, `dryEfficiency`.
Performance limitCondensationGain(const RatedCase& rated, const Performance& performance, Real dryEfficiency);

/// Lowers the efficiency of a counter-flow pack whose flows are about equal.
Performance derateBalancedCounterflow(const RatedCase& rated, const Performance& performance);

}  // namespace quendo
