// The operating point at which plate exchangers are compared and classed.
#pragma once

#include "plate/plate_records.hpp"

namespace quendo {

/// The same request with both streams free of water.
constexpr PLATE_INPUTS withDryAir(PLATE_INPUTS inputs) {
    inputs.hotWaterContent = 0;
    inputs.coldWaterContent = 0;
    return inputs;
}

/// Dry air of 25 and 5 °C.
constexpr PLATE_INPUTS atRatingPoint(PLATE_INPUTS inputs) {
    inputs.hotInletTemperature = 25;
    inputs.coldInletTemperature = 5;
    return withDryAir(inputs);
}

/// Both streams at the cold flow for a `balanceSide` of 0, else at the hot one.
constexpr PLATE_INPUTS withEqualFlows(PLATE_INPUTS inputs, Real balanceSide) {
    inputs.hotFlow = inputs.coldFlow = balanceSide == 0 ? inputs.coldFlow : inputs.hotFlow;
    return inputs;
}

}  // namespace quendo
