// A model of the double (two-stage) series. It needs no technical row: size and spacing say all there is.
#pragma once

#include "frame/real.hpp"

namespace quendo::double_series {

// What all plates of the series have in common
constexpr Real plateThickness = 0.00013;              // m
constexpr Real channelWidth = 0.04;                   // m
constexpr Real embossDepth = 0.0005;                  // m
constexpr Real embossPitch = 2.75;                    // mm
constexpr Real embossAngle = 20.0_d / 180 * 3.14159;  // radians

struct Model {
    int plateSize;           // mm
    Real plateSpacing;       // mm
    int spacingCode;         // the spacing in whole tenths of a mm
    bool hasLargePlates;     // sizes 1200 and 2400 are built from 1200 mm plates, which have their own calibration
    Real channelHeight;      // m: the spacing, the same for both streams
    Real hydraulicDiameter;  // m
    Real width;              // m: the size less its joints; also the flow length of both streams
};

bool isBuiltSize(Real plateSize);
bool isBuiltSpacing(Real plateSpacing);

/// The model of a size and a spacing that are built, both in mm.
Model modelOf(Real plateSize, Real plateSpacing);

}  // namespace quendo::double_series
