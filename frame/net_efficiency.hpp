// The efficiency of a heat recovery that has to pay for its fan power, and the class that follows from it.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// An exchanger at its rating point.
struct RecoveryDuty {
    Real volumeFlow;           // m³/h
    Real temperature;          // °C, at which the volume flow is given
    Real efficiency;           // temperature efficiency, as a fraction
    Real supplyPressureLoss;   // Pa
    Real exhaustPressureLoss;  // Pa
    Real heatFlow;             // kW
    Real airPressure;          // Pa
};

/// The net efficiency in %; 0 without fan power or without heat flow.
Real CALC_NET_EFFICIENCY(const RecoveryDuty& duty);

/// From 1, the best, to 5.
int CALC_EFFICIENCY_CLASS(const RecoveryDuty& duty);

}  // namespace quendo
