// The limit on what a double exchanger gains from the condensation of very humid exhaust air.
#pragma once

#include "frame/real.hpp"
#include "plate/double/heat_exchange.hpp"

namespace quendo::double_series {

/// As settleHeatExchange at the humidity of the hot inlet, but with the gain over dry air held to what was measured.
HeatExchange limitedHeatExchange(const NusseltTerms& surface, const OperatingPoint& point,
                                 Real startingFilmTemperature);

}  // namespace quendo::double_series
