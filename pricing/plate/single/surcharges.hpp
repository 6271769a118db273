// What the options and the damper of a single-series exchanger cost, before the cost factors. Lengths are in mm.
#pragma once

#include <string_view>

#include "frame/real.hpp"

namespace quendo::plateprice {

// A model that a table does not list gets the option at no charge.

/// Painting so many frames.
Real GET_UNIT_SURCHARGE_BY_SIZE(std::string_view key, Real frameCount);

Real testReportSurcharge(std::string_view key);
Real closedEdgesSurcharge(std::string_view key, Real moduleCount);
Real construction4Surcharge(Real packLength);

/// In whole units, and never below 0.
Real CALC_DAMPER_PRICE(std::string_view key, Real damperHeight);

}  // namespace quendo::plateprice
