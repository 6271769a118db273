// The rotor of the detailed model: everything about a wheel that does not depend on the air.
#pragma once

#include <optional>

#include "wheel/wheel_codes.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo::wheel::detailed {

enum class MaterialGroup { plain, hybrid, sorption };

struct MatrixMaterial {
    WHEEL_MATERIAL_CODE code;
    MaterialGroup group;
    int smallestWellHeight;  // µm
    Real defaultSpeed;       // rpm
    Real layerThickness;     // m that a foil with its coating takes from the well
    Real coatingDensity;     // kg/m³
    Real coatingInWall;      // the share of the coating's cross-section that conducts heat along the channel
};

/// One triangular channel between a flat and a corrugated foil.
struct ChannelGeometry {
    Real channelInnerHeight;      // m
    Real channelPerimeter;        // m
    Real hydraulicDiameter;       // m
    Real frictionFactorReynolds;  // f Re of laminar flow
    Real nusseltNumber;
    Real wallLengthRatio;  // corrugated to flat foil
    Real channelArea;      // m²
};

/// The first three areas are those of one stream; both streams get the same.
struct WheelGeometry {
    Real transferArea;   // m²
    Real faceArea;       // m²
    Real freeFlowArea;   // m²
    Real solidFaceArea;  // m², of the whole rotor
    Real coatingMass;    // kg
    Real matrixMass;     // kg, foil and coating
};

struct Rotor {
    MatrixMaterial material;
    int wellHeight;      // µm, to the nearest 100: one of the heights on offer
    int fineWellHeight;  // µm, to the nearest 10: some calibrations hold only this near to their height
    Real speed;          // rpm
    ChannelGeometry channel;
    WheelGeometry geometry;
};

/// Whether the material is offered with the well height, and the rotor has a depth.
bool isRotorOffered(const WHEEL_INPUTS& inputs);

/// The rotor that the inputs describe, unless it is not offered.
std::optional<Rotor> findOfferedRotor(const WHEEL_INPUTS& inputs);

}  // namespace quendo::wheel::detailed
