// Fits that give the temperature of saturated air, in °C, without an iteration.
#pragma once

#include "frame/maths.hpp"
#include "frame/real.hpp"
#include "plate/correlations/growth_curve.hpp"

namespace quendo {

/// From the vapour pressure in Pa.
inline Real fittedDewPointOf(Extended vapourPressure) {
    constexpr Real fit[] = {-79.177, 23.52, -2.2562, 0.18915, -0.009901699, 0.00028865, -3.565e-06};
    const Real fourthRoot = SQR(SQR(vapourPressure));
    return polynomial(fourthRoot, fit);
}

/// kJ/kg, at about 56 °C: the fit for hot air takes over from here.
constexpr Real hotAirEnthalpy = 274;

/// From the enthalpy in kJ/kg, at the standard atmosphere.
inline Real saturatedTemperatureOf(Real enthalpy) {
    constexpr Real mildFit[] = {-5.7396715, 0.63816295, -0.0040155004, 1.4229817e-05, -1.9586542e-08};
    constexpr GrowthCurve hotFit = {12.219782, 100.44834, 171.73384, 0.86634636};
    return enthalpy < hotAirEnthalpy ? polynomial(enthalpy, mildFit) : hotFit(enthalpy);
}

}  // namespace quendo
