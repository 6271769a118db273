// The standard data of the plate exchanger behind a code: its weight, length and plate size.
#pragma once

#include <array>
#include <string_view>

#include "frame/call_state.hpp"
#include "frame/real.hpp"
#include "frame/records.hpp"

namespace quendo {

/// The fields stand in the order of the host's array.
struct STANDARDS_RESULTS {
    Real resultCode;
    Real openLimit;      // a constant for each series
    Real maxPackLength;  // mm; the single series states none
    Real weight;         // kg
    Real lengthMm;
    std::array<Real, 2> plateSize;  // mm, of both sides
    std::array<Real, 44> spare;
};
static_assert(elementCount<STANDARDS_RESULTS> == 51);

/// From the start of an order code: "KE0600-1200-027" or, for the double series, "K2E1200-1200-027".
STANDARDS_RESULTS standardsOfShortCode(std::string_view code, CALL_STATE& call);

/// From a whole order code of the double series.
STANDARDS_RESULTS standardsOfProductCode(std::string_view code, CALL_STATE& call);

}  // namespace quendo
