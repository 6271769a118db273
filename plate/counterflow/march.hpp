// The march through the segments of a counter-flow plate. The hot air enters at the first, the cold air at the last.
#pragma once

#include <array>

#include "frame/moist_air.hpp"
#include "frame/real.hpp"
#include "plate/correlations/heat_transfer.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::counterflow {

constexpr int segmentCount = 22;

/// A stream as it enters the pack, and its channels.
struct Stream {
    Real temperature;     // °C
    Real vapourPressure;  // bar
    Real waterContent;    // kg/kg dry air
    Real density;         // kg/m³
    Real massFlow;        // kg/s
    Real velocity;        // m/s
    TransferSurface surface;
};

struct Exchanger {
    HotAndCold<Stream> stream;
    Real dewPoint;        // °C, of the hot air
    Real hotDryMassFlow;  // kg/s
    Real segmentArea;     // m², of all plates
    Real airPressure;     // bar
};

/// The hot side of a segment, with the heat of condensation counted in.
struct HotSide {
    Real coefficient;   // W/(m² K)
    Real heatCapacity;  // J/(kg K)
};
using HotSides = std::array<HotSide, segmentCount>;

struct MarchedPlate {
    HotAndCold<> outletTemperature;  // °C
    Real hotOutletVapour;            // bar
    HotSides hotSides;
    HotAndCold<AirProperties> lastAir;  // in the last segment
    Real lastColdCoefficient;           // W/(m² K), likewise
};

/// Sweeps along the plate until both outlets settle, 200 times at most.
MarchedPlate marchSegments(const Exchanger& exchanger);

}  // namespace quendo::counterflow
