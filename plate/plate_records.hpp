// The request and the answer of a plate rating. The fields stand in the order of the host's arrays.
#pragma once

#include <array>

#include "frame/real.hpp"
#include "frame/records.hpp"

namespace quendo {

/// Elements 1 to 20 of the host's inputs. "Hot" is the exhaust air and "cold" the supply air, in any season.
struct PLATE_INPUTS {
    Real hotFlow;               // kg/s
    Real hotStaticPressure;     // Pa, gauge
    Real hotInletTemperature;   // °C
    Real hotWaterContent;       // kg/kg dry air
    Real coldFlow;              // kg/s
    Real coldStaticPressure;    // Pa, gauge
    Real coldInletTemperature;  // °C
    Real coldWaterContent;      // kg/kg dry air
    Real packLength;            // m
    Real exchangerCount;        // packs in series
    Real damperCode;
    Real moduleCount;
    Real inletAirPressure;   // Pa, absolute
    Real leakageMode;        // 1: the difference of the static pressures acts on the plates
    Real correctionPercent;  // 0 to 50
    Real moduleLimitFlag;    // 1: the shorter modules, where a model has them
    Real cellModel;          // 1: the outlets come from the cell model
    Real dryEfficiency1;     // cold efficiency of one pack with dry air
    Real dryEfficiency2;     // and of two
    Real balanceSide;        // the flow at which the class is found: 0 the cold one, else the hot
};
static_assert(elementCount<PLATE_INPUTS> == 20);

struct PLATE_RESULTS {
    Real resultCode;
    PLATE_INPUTS inputsEcho;           // as used; balanceSide stays 0, and in the single series the dry efficiencies
    Real hotFlow;                      // kg/s
    Real hotOutletPressure;            // Pa, gauge
    Real hotOutletTemperature;         // °C
    Real hotOutletWaterContent;        // kg/kg dry air
    Real coldFlow;                     // kg/s
    Real coldOutletPressure;           // Pa, gauge
    Real coldOutletTemperature;        // °C
    Real coldOutletWaterContent;       // kg/kg dry air
    Real coldHeatFlow;                 // W
    Real hotHeatFlow;                  // W, sensible
    Real condensateFlow;               // kg/s
    Real hotEfficiency;                // fraction
    Real coldEfficiency;               // fraction
    Real limitTemperature;             // °C, dew point of the hot air
    Real damperHeight;                 // m
    Real exchangerMass;                // kg
    Real hotChannelVelocity;           // m/s
    Real coldChannelVelocity;          // m/s
    Real hotFaceVelocity;              // m/s
    Real coldFaceVelocity;             // m/s
    Real ratingHotEfficiency;          // fraction, with dry air of 25 and 5 °C
    Real ratingColdEfficiency;         // fraction, likewise
    Real hotOutletPressureCorrected;   // Pa, with the loss scaled by density
    Real coldOutletPressureCorrected;  // Pa, likewise
    Real efficiencyClass;              // 1 to 5
    Real frostLimitTemperature;        // °C
    Real netEfficiencyPercent;
    Real ratingEfficiency;  // fraction, with dry air and equal flows
    std::array<Real, 2> spare;
};
static_assert(elementCount<PLATE_RESULTS> == 51);

}  // namespace quendo
