// The march through the cells of an N-series plate. The hot air runs along the lanes, the cold air across them.
#pragma once

#include <array>

#include "frame/real.hpp"
#include "plate/correlations/heat_transfer.hpp"
#include "plate/dew_point.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::series_n {

/// The number of lanes, and of cells in each.
constexpr int laneCount = 10;

/// A stream as it enters the pack.
struct Stream {
    Real temperature;  // °C
    DewPoint dewPoint;
    Real waterContent;  // kg/kg dry air
    Real massFlow;      // kg/s
    Real velocity;      // m/s
};

struct Exchanger {
    HotAndCold<Stream> stream;
    TransferSurface surface;  // of both sides
    Real cellArea;            // m², of all plates
    Real airPressure;         // bar
    Real laneDryMassFlow;     // kg/s of the hot air
};

struct MarchedPlate {
    std::array<Real, laneCount> hotOutlets;   // °C, by lane
    std::array<Real, laneCount> hotVapours;   // bar, by lane
    std::array<Real, laneCount> coldOutlets;  // °C, by the cells of the last lane
    HotAndCold<ChannelAir> lastAir;           // in the last cell
};

MarchedPlate marchLanes(const Exchanger& exchanger);

}  // namespace quendo::series_n
