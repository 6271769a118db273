// The plates of a double-series pack, as its price and its mass count them.
#pragma once

#include <optional>
#include <string_view>

#include "frame/call_state.hpp"
#include "pricing/plate/price_records.hpp"

namespace quendo::plateprice {

constexpr Extended aluminiumDensity = 2700;           // kg/m³
constexpr Extended moduleEndsLength = 40.0_d / 1000;  // m of a module that hold no plates

struct DoublePack {
    Real plateSize;       // mm
    Real plateSpacing;    // mm
    int sizeClass;        // a face is built from sizeClass × sizeClass small plates
    Real netLength;       // m, without the damper section
    Real moduleCount;     // nominal
    Real netPlateArea;    // m², of one stack of small plates
    Real grossPlateArea;  // m², the same with the folded edges
    Real grossPlateMass;  // kg, of all stacks
};

/// Nothing for a size that is not built, or for a pack that has no room for plates between the end frames of its
/// modules: that is no exchanger. A length that is not a number goes on to answer 51.
std::optional<DoublePack> CALC_DOUBLE_PLATE_GEOMETRY(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                                     const CALL_STATE& call);

/// How many sides of the damper meet plates: 1 at the end of the pack, 2 in its middle, 0 when none is built.
constexpr int damperSidesOf(Real damperCode) { return damperCode == 1 ? 1 : damperCode == 11 ? 2 : 0; }

}  // namespace quendo::plateprice
