// The heat transfer and the pressure losses of the inline model, for dry air.
#pragma once

#include "wheel/inline/geometry.hpp"

namespace quendo::wheel::inlined {

struct DryStream {
    Real massFlow;           // kg/s
    Real channelVelocity;    // m/s, at the inlet
    Real faceVelocity;       // m/s
    Real meanTemperature;    // °C
    Real outletTemperature;  // °C
    Real pressureLoss;       // Pa
};

/// Relaxes the outlet temperatures until they agree with the air properties.
Sides<DryStream> transferHeat(const WHEEL_CASE_RECORD& record, const RotorGeometry& geometry);

/// The temperature efficiencies that go with these outlet temperatures.
Sides<Real> temperatureEfficienciesOf(const WHEEL_CASE_RECORD& record, const Sides<Real>& outletTemperatures);

}  // namespace quendo::wheel::inlined
