// A grid of cells over a counter-flow plate, which adds the headers and the conduction along the plate.
#pragma once

#include "frame/real.hpp"
#include "plate/counterflow/march.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::counterflow {

/// The grid takes the plate to be as wide as it is long.
struct GridPlate {
    HotAndCold<> inletTemperature;  // °C
    HotAndCold<> massFlow;          // kg/s
    Real coldTransferUnits;         // of the cold film alone
    Real platePairs;
    Real flowLength;         // m
    Real plateThickness;     // m
    Real plateConductivity;  // W/(m K)
};

/// The mixed outlet temperatures. The hot air meets the `hotSides` of the march in their order, one in each cell.
HotAndCold<> CALC_COUNTERFLOW_GRID(const GridPlate& plate, const HotSides& hotSides);

}  // namespace quendo::counterflow
