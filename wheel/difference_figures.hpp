// The two figures that describe a wheel under a pressure difference between its streams. Both are calibration fits.
#pragma once

#include "wheel/wheel_records.hpp"

namespace quendo::wheel {

/// About 1 without a pressure difference; it grows with the difference, and the more the smaller the rotor is.
Real CALC_PRESSURE_DIFFERENCE_FACTOR(const WHEEL_INPUTS& inputs, WheelFlags flags);

/// A fixed figure of the material and the well height.
Real CALC_MATERIAL_FIGURE(const WHEEL_INPUTS& inputs, WheelFlags flags);

}  // namespace quendo::wheel
