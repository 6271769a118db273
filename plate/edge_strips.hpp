// The rim of a cross-flow plate.
#pragma once

#include "frame/real.hpp"
#include "frame/tables.hpp"

namespace quendo {

/// The rim that takes no part in the heat transfer, and that which is closed to the flow. All in m.
struct EdgeStrips {
    Real sideBelow;
    Real heat, flow;
};
inline constexpr EdgeStrips edgeStrips[] = {
    {0.45, 0.01, 0.017},  //
    {1, 0.017, 0.025},    //
    {2, 0.035, 0.05},     //
    {3, 0.05, 0.075},
};

inline EdgeStrips edgeStripsOf(Real plateSide) {
    const EdgeStrips* strips =
        findRowWhere(edgeStrips, [&](const EdgeStrips& row) { return plateSide < row.sideBelow; });
    return strips ? *strips : EdgeStrips{};
}

}  // namespace quendo
