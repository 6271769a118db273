// From the transfer units of one double exchanger to the outlets of several in series.
#pragma once

#include "frame/real.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::double_series {

/// Of one stage. It fails with CODE_INTERNAL_ERROR where the flows are so small that the series does not converge.
HotAndCold<> CALC_DOUBLE_CROSSFLOW_EFFECTIVENESS(const HotAndCold<>& transferUnits);

struct SeriesOutlets {
    HotAndCold<> efficiency;
    HotAndCold<> temperature;    // °C
    Real condensateTemperature;  // °C
    Real filmTemperature;        // °C, midway between the condensate and the hot outlet
};

/// Equal stages that the streams pass in opposite order. `capacityRatio` is the capacity rate of the stream with the
/// higher effectiveness over that of the other.
SeriesOutlets CALC_SERIES_EFFECTIVENESS(int stageCount, const HotAndCold<>& stageEffectiveness,
                                        const HotAndCold<>& inletTemperature, Real capacityRatio);

}  // namespace quendo::double_series
