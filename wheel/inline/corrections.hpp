// The calibration of the inline model for the standard construction with 1.5 mm wells and balanced flows.
#pragma once

#include "wheel/inline/heat_transfer.hpp"

namespace quendo::wheel::inlined {

/// Corrects the efficiencies and the pressure losses; `waterDifference` is that of the inlets, exhaust less supply.
void applyCorrections(const WHEEL_CASE_RECORD& record, Real waterDifference, Sides<DryStream>& streams,
                      Sides<Efficiencies>& efficiencies);

}  // namespace quendo::wheel::inlined
