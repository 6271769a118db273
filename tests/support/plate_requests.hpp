// Plate ratings as a host asks for them.
#pragma once

#include <array>
#include <string>

#include "quendo32.h"
#include "tests/support/air.hpp"

namespace quendo::test {

using PlateInputs = std::array<double, QUENDO_PLATE_IN_COUNT>;
using PlateResults = std::array<double, QUENDO_PLATE_OUT_COUNT>;

/// One exchanger without options; equal flows in kg/s, the pack length in m.
inline PlateInputs plateInputs(double flow, double packLength, const Season& season = winter) {
    PlateInputs inputs{};
    inputs[QUENDO_PLATE_IN_HOT_FLOW] = flow;
    inputs[QUENDO_PLATE_IN_HOT_TEMPERATURE] = season.exhaust.temperature;
    inputs[QUENDO_PLATE_IN_HOT_WATER_CONTENT] = season.exhaust.waterContent;
    inputs[QUENDO_PLATE_IN_COLD_FLOW] = flow;
    inputs[QUENDO_PLATE_IN_COLD_TEMPERATURE] = season.supply.temperature;
    inputs[QUENDO_PLATE_IN_COLD_WATER_CONTENT] = season.supply.waterContent;
    inputs[QUENDO_PLATE_IN_PACK_LENGTH] = packLength;
    inputs[QUENDO_PLATE_IN_EXCHANGER_COUNT] = 1;
    inputs[QUENDO_PLATE_IN_AIR_PRESSURE] = seaLevelPressure;
    return inputs;
}

/// A model with the flow and the length at which it is rated.
struct Unit {
    const char* key;
    double flow, packLength;
    int exchangerCount = 1;
};

inline PlateInputs inputsOf(const Unit& unit, const Season& season = winter) {
    PlateInputs inputs = plateInputs(unit.flow, unit.packLength, season);
    inputs[QUENDO_PLATE_IN_EXCHANGER_COUNT] = unit.exchangerCount;
    return inputs;
}

inline PlateResults ratePlate(std::string key, const PlateInputs& inputs) {
    PlateResults results;
    results.fill(-777);  // every element has to be written
    GET_CALCULATION(nullptr, nullptr, inputs.data(), key.data(), nullptr, nullptr, results.data());
    return results;
}

}  // namespace quendo::test
