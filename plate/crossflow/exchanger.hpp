// A cross-flow pack with the air that enters it: all that stays the same while its outlets are sought.
#pragma once

#include <array>

#include "frame/model_rows.hpp"
#include "frame/moist_air.hpp"
#include "frame/real.hpp"
#include "plate/case_record.hpp"
#include "plate/correlations/heat_transfer.hpp"
#include "plate/hot_and_cold.hpp"
#include "plate/pack.hpp"

namespace quendo::crossflow {

/// One stream as it enters, and its channels.
struct Stream {
    Real temperature;   // °C
    Real dewPoint;      // °C
    Real waterContent;  // kg/kg dry air
    Real enthalpy;      // kJ/kg dry air
    Real velocity;      // m/s
    Real massFlow;      // kg/s
    TransferSurface surface;
    Fins fins;
};

struct Exchanger {
    HotAndCold<Stream> stream;
    Real transferArea;         // m², of one pack
    Real airPressure;          // bar
    Real correctionReduction;  // %
};

Exchanger exchangerOf(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase);

/// One, two and three packs in series are always rated together, as each starts from the one before.
constexpr int maxPacks = 3;
using ByPackCount = std::array<HotAndCold<>, maxPacks>;

/// kg/m³; `airPressure` in bar.
constexpr Real dryAirDensityOf(Real temperature, Real airPressure) {
    return pascalsPerBar * airPressure / (dryAirGasConstant * (zeroCelsius + temperature));
}

}  // namespace quendo::crossflow
