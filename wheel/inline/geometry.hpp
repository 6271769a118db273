// The rotor of the inline model: its channels, its face and its mass.
#pragma once

#include "wheel/conditions.hpp"
#include "wheel/inline/case_record.hpp"

namespace quendo::wheel::inlined {

/// The 1.5 mm well, m. It has a wider channel than the others, and calibrations of its own.
constexpr Band narrowWell = above(0.0014_s).below(0.0016_s);

/// One triangular channel; lengths in m.
struct Channel {
    Real sideLengths;  // of both sloping sides
    Real perimeter;
    Real area;         // m²
    Real aspectRatio;  // height over base
    Real hydraulicDiameter;
};

struct RotorGeometry {
    Channel channel;
    Real channelCount;
    Real freeFraction;  // of the face, not blocked
    Real streamArea;    // m², open to one stream
    Real areaRatio;     // face over open area
    Real matrixMass;    // kg, of the free fraction
    Real wheelWeight;   // kg
    bool hasFreeFace;   // whether any of the face is left to the air: a small rotor can be all hub, rim and bars
};

RotorGeometry geometryOf(const WHEEL_CASE_RECORD& record);

}  // namespace quendo::wheel::inlined
