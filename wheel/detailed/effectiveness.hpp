// The effectiveness of the rotating matrix for heat and for water, after Kays and London and Simonson and Besant.
#pragma once

#include "wheel/detailed/model_state.hpp"
#include "wheel/detailed/sorption.hpp"

namespace quendo::wheel::detailed {

/// The dimensionless numbers of one pass. "Modified" ones are those of the equivalent wheel with equal capacity rates.
struct TransferNumbers {
    Real smallerCapacityRate;  // W/K
    Real capacityRatio;        // the smaller rate over the larger; 1 only if they are exactly equal
    Real matrixCapacityRatio;
    Real modifiedMatrixCapacityRatio;
    Real overallNtu;
    Real modifiedNtu;
};

/// A number of the equivalent wheel with equal capacity rates.
constexpr Real modified(Real number, Real capacityRatio) { return 2 * capacityRatio * number / (1 + capacityRatio); }

/// What drives water through the coating; it is the same in every pass. All 0 for a plain matrix.
struct MoistureDrive {
    SorptionFactors factors;
    Real moistureCapacityRatio;
    Real latentSensibleRatio;
    Extended moistureNumberBase;  // the moisture number, but for its power of the matrix capacity ratio
};

/// The mean inlet temperature by which a pass, and all that follows the last one, tells cold air from warm.
Real governingTemperatureOf(const WHEEL_MODEL_STATE& state, bool hasEqualRates);

MoistureDrive moistureDriveOf(const WHEEL_MODEL_STATE& state, bool hasEqualRates);

struct Effectiveness {
    Real sensible, latent;
};

/// Before the loss by conduction along the channels.
Effectiveness effectivenessOf(const WHEEL_MODEL_STATE& state, const MoistureDrive& drive,
                              const TransferNumbers& numbers);

}  // namespace quendo::wheel::detailed
