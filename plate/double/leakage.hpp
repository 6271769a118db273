// How a difference of the static pressures shifts the pressure losses of a double exchanger.
#pragma once

#include "frame/real.hpp"
#include "plate/double/model.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::double_series {

// The fraction by which the losses shift at a pressure difference in Pa; 0 for a spacing that was not measured.

Real CALC_LEAKAGE_FRACTION(Real pressureDifference, int spacingCode);
Real CALC_LEAKAGE_FRACTION_1200(Real pressureDifference, int spacingCode);

/// The stream at the lower static pressure loses more, and the other one less.
HotAndCold<> withLeakage(const Model& model, const HotAndCold<>& losses, const HotAndCold<>& staticPressure);

}  // namespace quendo::double_series
