// The cost price and mass of a single-series exchanger.
#pragma once

#include <string_view>

#include "frame/model_rows.hpp"
#include "pricing/plate/price_records.hpp"
#include "pricing/plate/price_summary.hpp"

namespace quendo::plateprice {

struct SingleModel {
    std::string_view key;  // without blanks around it
    TECH_DATA techData;
    PRICE_ROW_NUMBERS priceRow;
};

/// The modules of one exchanger.
struct PackModules {
    Real count;
    bool evenModuleCount;  // asked for by the damper code
};

struct SingleSeriesPrice {
    PRICE_SUMMARY summary;
    PackModules modules;
};

/// The lengths of `inputs` are in mm.
SingleSeriesPrice CALC_SINGLE_SERIES_PRICE(const PRICE_INPUTS& inputs, const SingleModel& model);

}  // namespace quendo::plateprice
