// One case of the inline model, and the checks that it has to pass.
#pragma once

#include "wheel/streams.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheel::inlined {

struct InletAir {
    Real temperature;       // °C
    Real relativeHumidity;  // %
    Real volumeFlow;        // m³/h of standard air
};

struct WHEEL_CASE_RECORD {
    Sides<InletAir> inlets;
    WHEEL_MATERIAL_CODE material;
    WHEEL_CONSTRUCTION_CODE construction;
    BLOCKED_FACE_CODE blockedFaceCode;
    Real blockedFacePercent;
    Real rotorDiameter;  // m
    Real rotorSpeed;     // rpm
    Real wellHeight;     // m
    Real rotorDepth;     // m
    Real airPressure;    // Pa
};

WHEEL_CASE_RECORD PACK_WHEEL_CASE(const WHEEL_INPUTS& inputs);

/// Why the model cannot rate the case, or CODE_OK.
ResultCode checkCase(const WHEEL_INPUTS& inputs, const WHEEL_CASE_RECORD& record);

}  // namespace quendo::wheel::inlined
