// Wheel ratings as a host asks for them.
#pragma once

#include <array>

#include "quendo32.h"
#include "tests/support/air.hpp"

namespace quendo::test {

using WheelInputs = std::array<double, QUENDO_WHEEL_IN_COUNT>;
using WheelResults = std::array<double, QUENDO_WHEEL_OUT_COUNT>;

/// A wheel of 1.8 m with wells of 2 mm, 0.2 m deep, at 3 kg/s on each side.
inline WheelInputs wheelInputs(int construction, int material, double rpm, const Season& season = winter) {
    WheelInputs inputs{};
    inputs[QUENDO_WHEEL_IN_EXHAUST_FLOW] = 3;
    inputs[QUENDO_WHEEL_IN_EXHAUST_TEMPERATURE] = season.exhaust.temperature;
    inputs[QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT] = season.exhaust.waterContent;
    inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = 3;
    inputs[QUENDO_WHEEL_IN_SUPPLY_TEMPERATURE] = season.supply.temperature;
    inputs[QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT] = season.supply.waterContent;
    inputs[QUENDO_WHEEL_IN_MATERIAL] = material;
    inputs[QUENDO_WHEEL_IN_DIAMETER] = 1.8;
    inputs[QUENDO_WHEEL_IN_SPEED] = rpm;
    inputs[QUENDO_WHEEL_IN_WELL_HEIGHT] = 0.002;
    inputs[QUENDO_WHEEL_IN_DEPTH] = 0.2;
    inputs[QUENDO_WHEEL_IN_AIR_PRESSURE] = seaLevelPressure;
    inputs[QUENDO_WHEEL_IN_CONSTRUCTION] = construction;
    return inputs;
}

/// What the elements hold that a rating does not write.
constexpr double unwritten = -777;

inline WheelResults rateWheel(const WheelInputs& inputs, uint8_t flagA = 0, uint8_t flagB = 0) {
    WheelResults results;
    results.fill(unwritten);
    GET_WHEELCALC(&flagA, &flagB, inputs.data(), "O", nullptr, nullptr, results.data());
    return results;
}

}  // namespace quendo::test
