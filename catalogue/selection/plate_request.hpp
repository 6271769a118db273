// What a host asks of the plate selection run. The fields of each record stand in the order of the host's array.
#pragma once

#include <string_view>

#include "frame/real.hpp"
#include "plate/plate_records.hpp"

namespace quendo {

struct PLATE_SELECTION_LIMITS {
    Real maxDiagonal;      // mm
    Real minPressureLoss;  // Pa
    Real maxPressureLoss;  // Pa
    Real minEfficiencyPercent;
    Real maxPrice;
};

/// They go to the price as they are.
struct PLATE_SELECTION_OPTIONS {
    Real plateMaterialCode;
    Real variantCode;
    Real constructionCode;
};

struct PlateSelectionRequest {
    PLATE_INPUTS inputs;
    PLATE_SELECTION_LIMITS limits;
    PLATE_SELECTION_OPTIONS options;
    bool limitsHotSide = false;     // the efficiency limit applies to the hot side, not to the cold side
    std::string_view seriesFilter;  // "K,M,G,K2"
};

}  // namespace quendo
