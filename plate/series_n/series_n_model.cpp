// Sets up the cells of an N-series pack and sums up what leaves them.
#include "plate/series_n/series_n_model.hpp"

#include <cmath>

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "plate/correlations/pressure_loss.hpp"
#include "plate/segment.hpp"
#include "plate/series_n/lanes.hpp"

namespace quendo {
namespace {

using namespace segment;
using namespace series_n;

/// The width across which the air flows when it runs along half the plate's diagonal.
Real flowWidthOf(const TECH_ROW& row, Real halfDiagonal) {
    constexpr Extended pi = 3.14159_s;
    const Real angle = std::atan(row.coldFlowLength / row.hotFlowLength) * 180 / pi;  // degrees
    // Equals half the diagonal times the sine of twice the angle, so swapping the two lengths
    // changes nothing. A square plate gets the full half diagonal; 0.4 m by 0.3 m gives 0.25 *
    // 0.96 = 0.24 m.
    return halfDiagonal * std::cos(pi * (2 * angle - 90) / 180);
}

Stream streamOf(const PlateInlet& inlet, Real airPressure, Real freeFlowArea) {
    // The relative humidity is in percent, the result in bar.
    const Real vapourPressure = shortFitSaturationPressure(inlet.temperature) * inlet.relativeHumidity * 0.01_s;
    const DewPoint dewPoint = bisectDewPoint(shortFitSaturationPressure, inlet.temperature, vapourPressure);
    // The water content is taken from the dew point's pressure, with which the lanes also start
    // their vapour. A plate that stays dry therefore shows no condensate. The mass flow includes
    // the vapour, and the volume flow is per hour, hence the 3600.
    return {.temperature = inlet.temperature,
            .dewPoint = dewPoint,
            .waterContent = waterContentOf(dewPoint.pressure, airPressure),
            .massFlow = inlet.volumeFlow * inletDensityOf(inlet.temperature, vapourPressure, airPressure) / 3600,
            .velocity = inlet.volumeFlow / (3600 * freeFlowArea)};
}

/// Both sides have the hot side's channels.
Exchanger exchangerOf(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    const Real airPressure = plateCase.inletAirPressure / pascalsPerBar;
    const Real halfDiagonal = SQR(square(row.hotFlowLength) + square(row.coldFlowLength)) / 2;
    // Both streams share this area, built from the hot spacing, so their velocities differ only by
    // their volume flows.
    const Real freeFlowArea = pack.spacing.hot * (pack.platePairs - 1) * flowWidthOf(row, halfDiagonal);
    // Built first because the dry flow of a lane needs its mass flow and water content: the vapour
    // is divided out, then the rest is split evenly over the lanes.
    const Stream hot = streamOf(plateCase.inlet.hot, airPressure, freeFlowArea);
    return {.stream = {hot, streamOf(plateCase.inlet.cold, airPressure, freeFlowArea)},
            .surface = transferSurfaceOf(row, hydraulicDiameterOf(pack.spacing.hot), halfDiagonal),
            .cellArea = (pack.platePairs - 1) * row.hotFlowLength * row.coldFlowLength / (laneCount * laneCount),
            .airPressure = airPressure,
            .laneDryMassFlow = hot.massFlow / (1 + hot.waterContent) / laneCount};
}

// A plain mean is enough for the hot outlets, as each lane carries the same dry flow.
Real meanOf(const std::array<Real, laneCount>& values) {
    Real sum = 0;
    for (const Real value : values) sum += value;
    return sum / laneCount;
}

/// kg/h
Real condensateFlowOf(const Exchanger& exchanger, const MarchedPlate& plate) {
    Real lostWater = 0;
    for (const Real vapour : plate.hotVapours) {
        // Summing the drops in water content first lets one lane's dry flow serve for all. Ten
        // lanes that each lose 0.001 kg/kg at 0.05 kg/s give 0.05 * 0.01 * 3600 = 1.8 kg/h.
        lostWater += exchanger.stream.hot.waterContent - waterContentOf(vapour, exchanger.airPressure);
    }
    return exchanger.laneDryMassFlow * lostWater * 3600;
}

}  // namespace

PackRating CALC_SERIES_N_EXCHANGER(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    const Exchanger exchanger = exchangerOf(row, pack, plateCase);
    const MarchedPlate plate = marchLanes(exchanger);

    const Stream& hot = exchanger.stream.hot;
    const Stream& cold = exchanger.stream.cold;
    // The air of the last cell in the last lane stands for the whole pack in the pressure losses,
    // velocities and heat capacities below; these are not means over the plate.
    const HotAndCold<ChannelAir>& air = plate.lastAir;
    const Real coldOutlet = meanOf(plate.coldOutlets);
    // The cold air gains no water, so both enthalpies use its inlet water content.
    const Extended coldGain =
        enthalpyOf(coldOutlet, cold.waterContent) - enthalpyOf(cold.temperature, cold.waterContent);
    // Diameter and flow length are common to both sides; only the order of the spacings tells the
    // loss function whose channel it is.
    const auto lossOf = [&](const ChannelAir& itsAir, Real ownSpacing, Real otherSpacing) {
        const TransferSurface& surface = exchanger.surface;
        return CALC_CHANNEL_PRESSURE_LOSS(
            row, {surface.hydraulicDiameter, surface.flowLength, ownSpacing, otherSpacing}, itsAir);
    };
    // The enthalpy gain counts per kg of dry air, so the cold mass flow is divided by 1 plus its
    // water content to give the heat flow in W.
    return {.outletTemperature = {meanOf(plate.hotOutlets), coldOutlet},
            .inletWaterContent = {hot.waterContent, cold.waterContent},
            .pressureLoss = {lossOf(air.hot, pack.spacing.hot, pack.spacing.cold),
                             lossOf(air.cold, pack.spacing.cold, pack.spacing.hot)},
            .channelVelocity = {air.hot.velocity, air.cold.velocity},
            .dewPoint = hot.dewPoint.temperature,
            .condensateFlow = condensateFlowOf(exchanger, plate),
            .hotMassFlow = hot.massFlow,
            .hotHeatCapacity = air.hot.properties.heatCapacity,
            .coldCapacityRate = cold.massFlow * air.cold.properties.heatCapacity,
            .heatFlow = cold.massFlow * coldGain / (1 + cold.waterContent)};
}

}  // namespace quendo
