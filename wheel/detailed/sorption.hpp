// How a coating takes up water at the mean inlet state. All of it is calibration.
#pragma once

#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {

struct SorptionFactors {
    Real sorptionFactorA;  // the most water that the coating holds
    Real sorptionFactorB;  // the slope of its isotherm over the relative humidity
    Real sorptionFactorC;  // the share of the heat of sorption that goes straight into the air
};

struct Sorption {
    Real sorptionCapacity;  // the coating mass that takes part
    SorptionFactors factors;
};

/// All 0 for a plain matrix.
Sorption sorptionOf(const WHEEL_MODEL_STATE& state);

}  // namespace quendo::wheel::detailed
