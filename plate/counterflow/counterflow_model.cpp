// Sets up the march through a counter-flow pack and turns its outcome into a rating.
#include "plate/counterflow/counterflow_model.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "plate/correlations/pressure_loss.hpp"
#include "plate/counterflow/grid.hpp"
#include "plate/counterflow/march.hpp"
#include "plate/segment.hpp"

namespace quendo {
namespace {

using namespace counterflow;
using namespace segment;

// Rates a counter-flow pack from a case record. The inlets first become two streams with the
// pressures, flows and channel surfaces that the march needs. The march then yields the outlet
// temperatures, the hot outlet's vapour pressure and the last air properties, from which the water
// balance and the pressure losses follow. Where the case asks for the cell model, a grid
// calculation fed with the march's results replaces the outlet temperatures.
Exchanger exchangerOf(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    // Vapour and air pressures are in bar from here on, so that they can be combined directly.
    const Real airPressure = plateCase.inletAirPressure / pascalsPerBar;
    const Real width = row.hotFlowLength;
    // Several exchangers stand one behind the other: they lengthen the path and enlarge the area,
    // but leave the free flow area and the velocity alone.
    const Real flowLength = row.coldFlowLength * plateCase.exchangerCount;
    const auto streamOf = [&](const PlateInlet& inlet, Real spacing) {
        const Real vapourPressure = CALC_SATURATION_PRESSURE_BAR(inlet.temperature) * inlet.relativeHumidity * 0.01_s;
        const Real density = inletDensityOf(inlet.temperature, vapourPressure, airPressure);
        // From standard air to the actual state: 1000 m³/h at 20 °C and 0.95 bar become about 1053
        // m³/h.
        const Real volumeFlow = kelvinOf(inlet.temperature) * inlet.volumeFlow / 293.15_s / airPressure;
        const Real freeFlowArea = spacing * pack.platePairs * width;
        return Stream{.temperature = inlet.temperature,
                      .vapourPressure = vapourPressure,
                      .waterContent = waterContentOf(vapourPressure, airPressure),
                      .density = density,
                      .massFlow = volumeFlow * density / 3600,
                      .velocity = volumeFlow / (3600 * freeFlowArea),
                      .surface = transferSurfaceOf(row, hydraulicDiameterOf(spacing), flowLength)};
    };
    // Built ahead of the result because the dew point and the dry mass flow below are read from
    // it.
    const Stream hot = streamOf(plateCase.inlet.hot, pack.spacing.hot);
    // The dry flow leaves out the vapour, so it stays the same while water condenses: 1.01 kg/s at
    // a water content of 0.01 carries 1 kg/s of dry air. The area counts two faces for one pair
    // fewer than the pack has, so 101 pairs give 200 faces, shared evenly among the segments.
    return {.stream = {hot, streamOf(plateCase.inlet.cold, pack.spacing.cold)},
            .dewPoint = FIND_DEW_POINT(plateCase.inlet.hot.relativeHumidity,
                                       CALC_SATURATION_PRESSURE_BAR(hot.temperature), hot.temperature),
            .hotDryMassFlow = hot.massFlow / (1 + hot.waterContent),
            .segmentArea = (pack.platePairs - 1) * 2 * width * flowLength / segmentCount,
            .airPressure = airPressure};
}

/// At the stream's mean temperature. Both streams take the hot side's free-area ratio.
Real pressureLossOf(const TECH_ROW& row, const PlatePack& pack, const Stream& stream, Real outletTemperature,
                    const AirProperties& properties) {
    // Lengthens the friction path alone; the heat transfer keeps the plain flow length.
    constexpr Extended pathWithHeaders = 1.46_s;  // over the flow length
    const Real mean = (stream.temperature + outletTemperature) / 2;
    // Dividing the density and multiplying the velocity by the same ratio keeps the mass flow.
    // From 10 °C at the inlet to a mean of 20 °C it is about 1.035.
    const Extended expansion = kelvinOf(mean) / kelvinOf(stream.temperature);
    const FrictionChannel channel{.hydraulicDiameter = stream.surface.hydraulicDiameter,
                                  .flowLength = stream.surface.flowLength * pathWithHeaders,
                                  .ownSpacing = pack.spacing.hot,
                                  .otherSpacing = pack.spacing.cold,
                                  .plateThickness = pack.plateThickness,
                                  .embossAngle = pack.embossAngle};
    return CALC_CHANNEL_PRESSURE_LOSS(row, channel,
                                      {stream.density / expansion, stream.velocity * expansion, properties});
}

}  // namespace

PackRating CALC_COUNTERFLOW_EXCHANGER(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    const Exchanger exchanger = exchangerOf(row, pack, plateCase);
    const MarchedPlate plate = marchSegments(exchanger);

    const auto& [hot, cold] = exchanger.stream;
    const Real hotOutletWater = waterContentOf(plate.hotOutletVapour, exchanger.airPressure);
    // The condensate is the drop in water content times the dry flow, per hour: 1 kg/s going from
    // 0.012 to 0.010 leaves 7.2 kg/h.
    PackRating rating{
        .outletTemperature = plate.outletTemperature,
        .inletWaterContent = {hot.waterContent, cold.waterContent},
        .pressureLoss = {pressureLossOf(row, pack, hot, plate.outletTemperature.hot, plate.lastAir.hot),
                         pressureLossOf(row, pack, cold, plate.outletTemperature.cold, plate.lastAir.cold)},
        .channelVelocity = {hot.velocity, cold.velocity},
        .dewPoint = exchanger.dewPoint,
        .condensateFlow = exchanger.hotDryMassFlow * (hot.waterContent - hotOutletWater) * 3600,
        .hotMassFlow = hot.massFlow,
        .hotHeatCapacity = plate.lastAir.hot.heatCapacity,
        .coldCapacityRate = cold.massFlow * plate.lastAir.cold.heatCapacity};
    if (!plateCase.cellModel) return rating;

    // The factor 1.2 has to match standardAirDensity, as it undoes the conversion in the case
    // record: 3600 m³/h is 1.2 kg/s again. The transfer units take the area of all segments
    // together, with the single cold coefficient that the march hands back.
    const GridPlate gridPlate{
        .inletTemperature = {hot.temperature, cold.temperature},
        .massFlow = {1.2_s * plateCase.inlet.hot.volumeFlow / 3600, 1.2_s * plateCase.inlet.cold.volumeFlow / 3600},
        .coldTransferUnits = exchanger.segmentArea * plate.lastColdCoefficient * segmentCount / rating.coldCapacityRate,
        .platePairs = pack.platePairs,
        .flowLength = cold.surface.flowLength,
        .plateThickness = pack.plateThickness,
        .plateConductivity = row.plateConductivity};
    // A cell of more than two transfer units takes its air a little past the wall, so that a weak stream may come
    // out beyond the other's inlet. It leaves at that inlet.
    const HotAndCold<> outlet = CALC_COUNTERFLOW_GRID(gridPlate, plate.hotSides);
    // Sorted first because either stream may be the warmer one.
    const Real lowest = GET_SMALLER(hot.temperature, cold.temperature);
    const Real highest = GET_LARGER(hot.temperature, cold.temperature);
    // With inlets of 20 and 5 °C an outlet of 4.8 °C becomes 5 °C. The pressure losses and the
    // condensate are not worked out again and still rest on the march.
    rating.outletTemperature = {clamped(outlet.hot, lowest, highest), clamped(outlet.cold, lowest, highest)};
    return rating;
}

}  // namespace quendo
