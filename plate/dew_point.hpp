// The dew point of an inlet stream, as the cross-flow and N-series models find it.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// A fit of the saturation pressure in bar over the temperature in °C.
using SaturationCurve = Real (*)(Real temperature);

struct DewPoint {
    Real temperature;  // °C
    Real pressure;     // bar: the saturation pressure there, within 1e-6 of the vapour pressure
};

/// Bisects from −200 °C to the air's temperature. Unlike FIND_DEW_POINT it does so for dry air too.
DewPoint bisectDewPoint(SaturationCurve saturationPressure, Real temperature, Real vapourPressure);

}  // namespace quendo
