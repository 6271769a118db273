// The stack of plates that a model and a pack length make, and what a model of the physics says about it.
#pragma once

#include <optional>

#include "frame/model_rows.hpp"
#include "frame/real.hpp"
#include "plate/case_record.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo {

/// The series that have a model of their own. All others are cross-flow packs.
inline bool isSeriesN(const TECH_ROW& row) { return row.modelKey.starts_with('N'); }
inline bool isCounterflow(const TECH_ROW& row) { return row.modelKey.starts_with('J'); }

/// The plate size that the key names, mm. The keys of the N series name none.
Real plateSizeOf(const TECH_ROW& row);

struct PlatePack {
    HotAndCold<> spacing;  // m, as the pressure difference leaves it
    Real plateThickness;   // m
    Real embossAngle;      // radians
    Real platePairs;       // of one exchanger
    Real mass;             // kg, of all exchangers with their damper
};

PlatePack stackPlates(const TECH_ROW& row, const CASE_RECORD& plateCase);

/// The exchangers of a case as a model rates them.
struct PackRating {
    HotAndCold<> outletTemperature;  // °C
    HotAndCold<> inletWaterContent;  // kg/kg dry air
    HotAndCold<> pressureLoss;       // Pa
    HotAndCold<> channelVelocity;    // m/s
    Real dewPoint;                   // °C, of the hot inlet air
    Real condensateFlow;             // kg/h; exactly 0 without condensation
    Real hotMassFlow;                // kg/s
    Real hotHeatCapacity;            // J/(kg K)
    Real coldCapacityRate;           // W/K
    std::optional<Real> heatFlow;    // W, where it is not to be taken from the cold outlet
};

}  // namespace quendo
