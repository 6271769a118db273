// The bypass damper, which takes a part of the pack length. Widths and heights are in mm.
#pragma once

#include <optional>

#include "frame/real.hpp"

namespace quendo {

struct DamperType {
    int damperCode;
    bool hasOwnWidth;  // otherwise it is as wide as the plate
    Real lossCoefficient;
};

/// The damper that a code asks for, or null.
const DamperType* findDamperType(int damperCode);

bool asksForEvenModuleCount(int damperCode);

/// The width of a damper that has its own; nothing where none is made for the plate.
std::optional<Real> damperWidthFor(Real plateWidth);

/// The open area in m² through which a pressure difference in Pa drives a flow in m³/s.
Real damperAreaFor(const DamperType& damper, Extended volumeFlow, Real pressureDifference, Real density);

/// The air that a damper has to pass.
struct BypassAir {
    Real volumeFlow;          // m³/h
    Real pressureDifference;  // Pa
    Real temperature;         // °C
    Real airPressure;         // Pa
};

/// The height at which the damper passes the air; nothing where no such damper is made for the plate.
std::optional<Real> CALC_DAMPER_HEIGHT(const DamperType& damper, Real plateWidth, const BypassAir& air);

Real inWholeCentimetres(Real height);

/// The dampers of the single series are made in whole centimetres, from 150 mm on.
Real roundedDamperHeight(Real height);

}  // namespace quendo
