// What every wheel answer must keep before a host may size a unit on it, whichever model gave it.
#pragma once

#include <array>

#include "wheel/streams.hpp"

namespace quendo::wheel {

/// The figures of one answer that physics bounds, as its model worked them out.
struct WheelFigures {
    Sides<Air> inlets, outlets;
    Sides<Efficiencies> efficiencies;
    Sides<Real> massFlows;           // kg/s
    Real condensateFlow;             // kg/s
    std::array<Real, 4> velocities;  // m/s, in the channels and over the face, of both streams
};

/// Whether two streams can leave a wheel as the figures say: each outlet within the span of the inlet temperatures,
/// efficiencies that are fractions, the supply air between the inlets' water contents, water gone only from the
/// wetter stream towards the drier, no outlet with less than none, no more drained than the streams bring, the water
/// that one stream gives off taken up by the other or drained, and the air moving. Far from the operating points of
/// their fits the models can break each of these.
bool isPhysical(const WheelFigures& figures);

}  // namespace quendo::wheel
