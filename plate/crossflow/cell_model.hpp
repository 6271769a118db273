// A cross-flow plate as a grid of cells, between which the plate conducts heat.
#pragma once

#include "frame/real.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::crossflow {

/// One plate with its share of both streams.
struct CellPlate {
    HotAndCold<> capacityRate;     // W/K
    HotAndCold<> filmConductance;  // W/K between each stream and the whole plate
    HotAndCold<> wallConductance;  // W/K between two neighbouring cells, along each stream
};

/// The mixed outlet temperatures of one pack, or of two that the streams pass in opposite orders.
HotAndCold<> CALC_CELL_MODEL(const CellPlate& plate, const HotAndCold<>& inletTemperature, int exchangerCount);

}  // namespace quendo::crossflow
