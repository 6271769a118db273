// Balances the segments of a counter-flow plate, sweep after sweep.
#include "plate/counterflow/march.hpp"

#include <optional>

#include "frame/maths.hpp"
#include "plate/segment.hpp"

namespace quendo::counterflow {
namespace {

using namespace segment;

constexpr WallIteration wallIteration = {CALC_SATURATION_PRESSURE_BAR, 0.1_s, 0.9_s, 0.001_s, 61};

struct HotOutlet {
    Real temperature;     // °C
    Real vapourPressure;  // bar
};

/// Air above saturation turns into fog: it goes to the saturated state of the same enthalpy.
HotOutlet withoutSupersaturation(const HotOutflow& outflow, Real airPressure) {
    constexpr int maxHalvings = 100;
    HotOutlet outlet{outflow.temperature, vapourPressureOf(outflow.waterContent, airPressure)};
    if (!(outlet.vapourPressure > CALC_SATURATION_PRESSURE_BAR(outlet.temperature))) return outlet;

    Real unsaturated = outflow.enthalpy / 1006;
    Real supersaturated = outflow.temperature;
    for (int halvings = 0; halvings < maxHalvings; ++halvings) {
        const Real middle = (unsaturated + supersaturated) / 2;
        const Real waterContent = (outflow.enthalpy - 1006 * middle) / (2500000 + 1860 * middle);
        const Real saturationPressure = CALC_SATURATION_PRESSURE_BAR(middle);
        outlet = {middle, vapourPressureOf(waterContent, airPressure)};
        if (ABS(saturationPressure - outlet.vapourPressure) < 1e-6) break;
        (outlet.vapourPressure < saturationPressure ? unsaturated : supersaturated) = middle;
    }
    return outlet;
}

struct CondensingSegment {
    WetWall wall;
    HotOutlet outlet;
};

CondensingSegment CALC_CONDENSING_SEGMENT(const Exchanger& exchanger, const HotInflow& inflow, const Films& films,
                                          Real previousWall) {
    const WetWall wall = findWetWall(wallIteration, films, exchanger.stream.hot.vapourPressure, previousWall);
    const HotOutflow outflow = passWetWall(inflow, exchanger.segmentArea, films, wall);
    return {wall, withoutSupersaturation(outflow, exchanger.airPressure)};
}

/// The plate as far as the sweeps have brought it.
struct March {
    std::array<HotAndCold<>, segmentCount + 1> temperatures;  // at the borders of the segments
    MarchedPlate plate;
    std::optional<Real> wetCoefficient;  // of the pass at hand; a segment's very last pass leaves it to the next one
};

/// One segment between its passes.
struct Segment {
    HotAndCold<> inlet, outlet;  // °C
    HotInflow hotInflow;
    Real inletVapour, outletVapour;  // bar
    Real wallTemperature = firstWallTemperature;
};

Real coefficientOf(const Stream& stream, const AirProperties& properties) {
    return CALC_HEAT_TRANSFER_COEFFICIENT(stream.surface, {stream.density, stream.velocity, properties});
}

/// Improves the estimate of a segment's outlets, and gives the hot side's coefficient.
Real passSegment(const Exchanger& exchanger, Segment& piece, March& march) {
    const auto& [hot, cold] = exchanger.stream;
    const HotAndCold<> mean{(piece.inlet.hot + piece.outlet.hot) / 2, (piece.inlet.cold + piece.outlet.cold) / 2};
    const HotAndCold<AirProperties> air{CALC_AIR_PROPERTIES(mean.hot), CALC_AIR_PROPERTIES(mean.cold)};
    const Films films{mean, {coefficientOf(hot, air.hot), coefficientOf(cold, air.cold)}};
    march.plate.lastAir = air;
    march.plate.lastColdCoefficient = films.coefficient.cold;

    piece.outletVapour = piece.inletVapour;
    if (exchanger.dewPoint > wallTemperatureOf(films)) {
        const auto [wall, outlet] = CALC_CONDENSING_SEGMENT(exchanger, piece.hotInflow, films, piece.wallTemperature);
        piece.wallTemperature = wall.temperature;
        piece.outlet.hot = outlet.temperature;
        piece.outletVapour = outlet.vapourPressure;
        march.wetCoefficient = wall.effectiveCoefficient;
    }

    const Real hotCoefficient = march.wetCoefficient.value_or(films.coefficient.hot);
    const Extended conductance = exchanger.segmentArea * overallCoefficientOf(hotCoefficient, films.coefficient.cold);
    const HotAndCold<> capacityRate{hot.massFlow * air.hot.heatCapacity, cold.massFlow * air.cold.heatCapacity};
    const HotAndCold<> mix{mixShareOf(conductance / capacityRate.hot), mixShareOf(conductance / capacityRate.cold)};
    piece.outlet = MIX_SEGMENT_TEMPERATURES(piece.inlet, mix, piece.outlet.hot, march.wetCoefficient.has_value());
    return hotCoefficient;
}

/// The heat that each stream gives off in a segment, W.
HotAndCold<> heatFlowsOf(const Exchanger& exchanger, const Segment& piece) {
    const Stream& cold = exchanger.stream.cold;
    const Real hotOutletWater = waterContentOf(piece.outletVapour, exchanger.airPressure);
    const Extended hotDrop =
        enthalpyOf(piece.inlet.hot, piece.hotInflow.waterContent) - enthalpyOf(piece.outlet.hot, hotOutletWater);
    const Extended coldDrop =
        enthalpyOf(piece.inlet.cold, cold.waterContent) - enthalpyOf(piece.outlet.cold, cold.waterContent);
    return {exchanger.hotDryMassFlow * hotDrop, cold.massFlow * coldDrop / (cold.waterContent + 1)};
}

/// The heat that the hot air gives off in a segment for each kelvin that it cools, J/(kg K).
Real effectiveHeatCapacityOf(const Exchanger& exchanger, const Segment& piece, Real heatFlow) {
    constexpr Real leastDrop = 1e-9;  // K; where the streams have met, drop and heat flow are rounding noise
    const Extended drop = piece.inlet.hot - piece.outlet.hot;
    const Real waterContent = piece.hotInflow.waterContent;
    if (ABS(drop) < leastDrop) return enthalpyOf(1, waterContent) - enthalpyOf(0, waterContent);
    return ABS(heatFlow / (drop * exchanger.hotDryMassFlow));
}

/// Passes over a segment until its heat flows agree and its cold outlet stands, ten times at most.
void balanceSegment(const Exchanger& exchanger, Segment& piece, HotSide& hotSide, March& march) {
    constexpr int maxPasses = 10;
    const Extended tolerance = 0.001_s * square(GET_LARGER(100, exchanger.stream.hot.temperature) / 100);
    for (int pass = 1;; ++pass) {
        const Real coldEstimate = piece.outlet.cold;
        hotSide.coefficient = passSegment(exchanger, piece, march);
        if (pass == maxPasses) return;

        march.wetCoefficient.reset();
        const HotAndCold<> heat = heatFlowsOf(exchanger, piece);
        hotSide.heatCapacity = effectiveHeatCapacityOf(exchanger, piece, heat.hot);
        const bool isOutOfBalance = ABS(2 * (heat.hot + heat.cold) / (heat.hot - heat.cold)) > 0.01_s;
        if (!(isOutOfBalance || ABS(coldEstimate - piece.outlet.cold) > tolerance)) return;
    }
}

void sweep(const Exchanger& exchanger, March& march) {
    Real vapour = exchanger.stream.hot.vapourPressure;
    for (int i = 0; i < segmentCount; ++i) {
        HotAndCold<>& hotEnd = march.temperatures[i];
        HotAndCold<>& coldEnd = march.temperatures[i + 1];
        Segment piece{
            .inlet = {hotEnd.hot, coldEnd.cold},
            .outlet = {coldEnd.hot, hotEnd.cold},
            .hotInflow = {exchanger.hotDryMassFlow, hotEnd.hot, waterContentOf(vapour, exchanger.airPressure)},
            .inletVapour = vapour};
        balanceSegment(exchanger, piece, march.plate.hotSides[i], march);
        coldEnd.hot = piece.outlet.hot;
        hotEnd.cold = piece.outlet.cold;
        vapour = piece.outletVapour;
    }
    march.plate.outletTemperature = {march.temperatures.back().hot, march.temperatures.front().cold};
    march.plate.hotOutletVapour = vapour;
}

}  // namespace

MarchedPlate marchSegments(const Exchanger& exchanger) {
    constexpr int maxSweeps = 200;
    March march;
    HotAndCold<>& outlet = march.plate.outletTemperature;
    outlet = {exchanger.stream.hot.temperature, exchanger.stream.cold.temperature};
    march.temperatures.fill(outlet);
    for (int sweeps = 0; sweeps < maxSweeps; ++sweeps) {
        const HotAndCold<> previous = outlet;
        sweep(exchanger, march);
        if (!(ABS(outlet.hot - previous.hot) > 0.01_s || ABS(outlet.cold - previous.cold) > 0.01_s)) break;
    }
    return march.plate;
}

}  // namespace quendo::counterflow
