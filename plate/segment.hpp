// A small piece of plate with air on both sides: the step of which the N-series and counter-flow models are made.
// Pressures are in bar. These models were calibrated with single-precision constants.
#pragma once

#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"
#include "plate/dew_point.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::segment {

constexpr Extended kelvinOf(Real temperature) { return temperature + 273.15_s; }

constexpr Real waterContentOf(Real vapourPressure, Real airPressure) {
    return 0.622_s * vapourPressure / (airPressure - vapourPressure);
}

constexpr Real vapourPressureOf(Real waterContent, Real airPressure) {
    return airPressure * waterContent / (waterContent + 0.622_s);
}

/// J per kg of dry air.
constexpr Extended enthalpyOf(Real temperature, Real waterContent) {
    return 1000 * CALC_ENTHALPY(temperature, waterContent);
}

/// kg/m³; unlike CALC_HUMID_AIR_DENSITY it counts from 273 K.
constexpr Real inletDensityOf(Real temperature, Real vapourPressure, Real airPressure) {
    const Extended kelvin = temperature + 273;
    return pascalsPerBar * ((airPressure - vapourPressure) / (kelvin * 287) + vapourPressure / (kelvin * 462));
}

/// Both models take their channels to be 60 mm wide.
constexpr Real hydraulicDiameterOf(Real spacing) { return CALC_HYDRAULIC_DIAMETER(spacing, 0.06_s); }

/// What a pass over a segment knows of its two sides.
struct Films {
    HotAndCold<> meanTemperature;  // °C
    HotAndCold<> coefficient;      // W/(m² K)
};

constexpr Real wallTemperatureOf(const Films& films) {
    return (films.coefficient.hot * films.meanTemperature.hot + films.coefficient.cold * films.meanTemperature.cold) /
           (films.coefficient.hot + films.coefficient.cold);
}

/// The weight of the other stream in a stream's outlet, by the transfer units that it has in the segment.
constexpr Real mixShareOf(Extended transferUnits) { return transferUnits / (2 + transferUnits); }

/// One step towards the outlets at which the heat flow fits the difference of the mean temperatures. The cold outlet
/// follows from `hotOutlet`, and the hot one from that unless it is kept.
constexpr HotAndCold<> MIX_SEGMENT_TEMPERATURES(const HotAndCold<>& inlet, const HotAndCold<>& mixShare, Real hotOutlet,
                                                bool keepHotOutlet) {
    const Real coldOutlet = inlet.cold + mixShare.cold * (inlet.hot - 2 * inlet.cold + hotOutlet);
    if (keepHotOutlet) return {hotOutlet, coldOutlet};
    return {inlet.hot + mixShare.hot * (inlet.cold - 2 * inlet.hot + coldOutlet), coldOutlet};
}

/// How a model iterates towards the temperature of a wet wall.
struct WallIteration {
    SaturationCurve saturationPressure;
    Real newShare, keptShare;  // the relaxation of the coefficient
    Real tolerance;            // K
    int maxPasses;             // after which the last value stands
};

/// Where the wall temperature of a segment starts.
constexpr Real firstWallTemperature = -10;

struct WetWall {
    Real temperature;           // °C
    Real previousTemperature;   // °C, one pass earlier
    Real effectiveCoefficient;  // W/(m² K) of the hot side, with the heat of condensation
};

/// The wall under a condensing film, by the analogy of heat and mass transfer. The first pass is compared with
/// `previousTemperature`; `vapourPressure` is that of the hot air as it enters the exchanger.
WetWall findWetWall(const WallIteration& iteration, const Films& films, Real vapourPressure, Real previousTemperature);

/// The hot air as it enters a segment.
struct HotInflow {
    Real dryMassFlow;   // kg/s
    Real temperature;   // °C
    Real waterContent;  // kg/kg dry air
};

struct HotOutflow {
    Real temperature;   // °C
    Real waterContent;  // kg/kg dry air
    Real enthalpy;      // J/kg dry air
};

/// The hot air after it has given heat and water to `area` m² of wet wall.
HotOutflow passWetWall(const HotInflow& inflow, Real area, const Films& films, const WetWall& wall);

}  // namespace quendo::segment
