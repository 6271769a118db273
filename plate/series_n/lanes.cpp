// Balances the cells of an N-series plate, lane after lane.
#include "plate/series_n/lanes.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "plate/segment.hpp"

namespace quendo::series_n {
namespace {

using namespace segment;

constexpr WallIteration wallIteration = {shortFitSaturationPressure, 0.05_s, 0.95_s, 0.01_s, 200};

/// The temperatures that leave each cell of a lane.
using LaneOutlets = std::array<HotAndCold<>, laneCount>;

/// What one cell hands to the next beside its temperatures.
struct LaneAir {
    Real vapour;        // bar, after the last cell that settled
    Real latestVapour;  // bar, after the last pass with condensation
    HotAndCold<ChannelAir> channelAir;
};

ChannelAir airInCell(const Stream& stream, Real inlet, Real mean, Real airPressure) {
    return {.density = pascalsPerBar * airPressure / (dryAirGasConstant * kelvinOf(mean)),
            .velocity = stream.velocity * kelvinOf(mean) / kelvinOf(inlet),
            .properties = CALC_AIR_PROPERTIES(mean)};
}

HotAndCold<> mixSharesOf(const Exchanger& exchanger, const Films& films, const HotAndCold<ChannelAir>& air) {
    const Real overall = overallCoefficientOf(films.coefficient.hot, films.coefficient.cold);
    const auto shareOf = [&](const Stream& stream, const ChannelAir& itsAir) {
        const Real capacityRate = stream.massFlow * itsAir.properties.heatCapacity / laneCount;
        return mixShareOf(exchanger.cellArea * overall / capacityRate);
    };
    return {shareOf(exchanger.stream.hot, air.hot), shareOf(exchanger.stream.cold, air.cold)};
}

/// Improves the estimate of a cell's outlets. A cell that runs out of passes hands on the vapour that entered it.
HotAndCold<> balanceCell(const Exchanger& exchanger, const HotAndCold<>& inlet, HotAndCold<> outlet, LaneAir& lane) {
    constexpr int lastUnmixedPass = 10;
    const Stream& hot = exchanger.stream.hot;
    const int maxPasses = hot.temperature > 100 ? lastUnmixedPass : 5;
    const Extended tolerance = 0.01_s * square(GET_LARGER(hot.temperature, 100) / 100);
    const HotInflow inflow{exchanger.laneDryMassFlow, inlet.hot, waterContentOf(lane.vapour, exchanger.airPressure)};
    HotAndCold<ChannelAir>& air = lane.channelAir;

    Real previousWall = firstWallTemperature;
    for (int pass = 1;; ++pass) {
        const HotAndCold<> mean{(inlet.hot + outlet.hot) / 2, (inlet.cold + outlet.cold) / 2};
        air = {airInCell(hot, inlet.hot, mean.hot, exchanger.airPressure),
               airInCell(exchanger.stream.cold, inlet.cold, mean.cold, exchanger.airPressure)};
        Films films{mean,
                    {CALC_HEAT_TRANSFER_COEFFICIENT(exchanger.surface, air.hot),
                     CALC_HEAT_TRANSFER_COEFFICIENT(exchanger.surface, air.cold)}};

        const bool condenses = hot.dewPoint.temperature > wallTemperatureOf(films);
        if (condenses) {
            const WetWall wall = findWetWall(wallIteration, films, hot.dewPoint.pressure, previousWall);
            const HotOutflow outflow = passWetWall(inflow, exchanger.cellArea, films, wall);
            previousWall = wall.previousTemperature;
            films.coefficient.hot = wall.effectiveCoefficient;
            outlet.hot = outflow.temperature;
            lane.latestVapour = vapourPressureOf(outflow.waterContent, exchanger.airPressure);
        }
        if (pass == lastUnmixedPass) return outlet;

        const Real coldEstimate = outlet.cold;
        outlet = MIX_SEGMENT_TEMPERATURES(inlet, mixSharesOf(exchanger, films, air), outlet.hot, condenses);
        if (pass == maxPasses) return outlet;
        if (!(ABS(coldEstimate - outlet.cold) > tolerance)) break;
    }
    lane.vapour = lane.latestVapour;
    return outlet;
}

/// One pass along a lane, whose cold air comes from the lane before.
LaneAir passLane(const Exchanger& exchanger, const LaneOutlets& laneBefore, LaneOutlets& outlets) {
    const Stream& hot = exchanger.stream.hot;
    LaneAir air{hot.dewPoint.pressure, hot.dewPoint.pressure};
    Real hotInlet = hot.temperature;
    for (int cell = 0; cell < laneCount; ++cell) {
        outlets[cell] = balanceCell(exchanger, {hotInlet, laneBefore[cell].cold}, outlets[cell], air);
        hotInlet = outlets[cell].hot;
    }
    return air;
}

}  // namespace

MarchedPlate marchLanes(const Exchanger& exchanger) {
    constexpr int maxLanePasses = 19;
    MarchedPlate plate;
    LaneOutlets outlets;
    outlets.fill({exchanger.stream.hot.temperature, exchanger.stream.cold.temperature});

    // The plate's outlets are those with which the last pass of a lane began.
    LaneOutlets estimate;
    for (int lane = 0; lane < laneCount; ++lane) {
        const LaneOutlets laneBefore = outlets;
        LaneAir air;
        for (int pass = 1; pass <= maxLanePasses; ++pass) {
            estimate = outlets;
            air = passLane(exchanger, laneBefore, outlets);
            if (!(ABS(estimate.back().hot - outlets.back().hot) > 0.02_s)) break;
        }
        plate.hotOutlets[lane] = estimate.back().hot;
        plate.hotVapours[lane] = air.vapour;
        plate.lastAir = air.channelAir;
    }
    for (int cell = 0; cell < laneCount; ++cell) plate.coldOutlets[cell] = estimate[cell].cold;
    return plate;
}

}  // namespace quendo::series_n
