// The channels of a cross-flow pack and the state in which the air enters them.
#include "plate/crossflow/exchanger.hpp"

#include "frame/maths.hpp"
#include "plate/correction.hpp"
#include "plate/dew_point.hpp"
#include "plate/edge_strips.hpp"

namespace quendo::crossflow {
namespace {

// Turns plate data and the two inlet conditions into the fixed Exchanger that the later iterations
// read. exchangerOf describes the channels of each stream, and streamOf derives that stream's
// humidity, flows and heat transfer surface from them. The velocity rests on the net area that
// ribs, spacers and edge strips leave open, so a change to the channel geometry also shifts heat
// transfer and pressure loss.
constexpr int ribbedChannels = 1;
constexpr int counterflowChannels = 2;

/// The channels of one stream, in m.
struct Channels {
    Real spacing;
    Real pitch;
    Real flowLength;
    Real plateWidth;  // across the flow
};

// The factor 0.001 turns mm into m: a plate of 0.15 mm gives ribs 0.0003 m thick. Other channel
// types get a height of zero.
Fins ribsOf(const TECH_ROW& row, const Channels& channels) {
    return {.thickness = 2 * row.plateThickness * 0.001,
            .height = row.channelType == ribbedChannels ? channels.spacing / 2 : 0,
            .pitch = channels.pitch,
            .conductivity = row.plateConductivity};
}

/// The area in m² that the ribs or the embossing leave open to a stream.
Real netFlowAreaOf(const TECH_ROW& row, const PlatePack& pack, const Channels& channels) {
    if (row.channelType == ribbedChannels) {
        const Fins ribs = ribsOf(row, channels);
        // Each pitch counts two ribs of half the spacing, which together block one full channel
        // height.
        const Real ribCount = 2 * INT(channels.plateWidth / channels.pitch);
        return pack.platePairs * (channels.spacing * channels.plateWidth - ribCount * ribs.thickness * ribs.height);
    }
    const Real grossArea =
        (channels.plateWidth - edgeStripsOf(row.hotFlowLength).flow) * pack.platePairs * channels.spacing;
    // The divisor is the spacer formula below at a pitch of 58 mm and a share of 1: 1 + 0.1236.
    if (row.channelType == counterflowChannels) return grossArea / 1.1236;

    // The spacers block 12.36 % at a pitch of 58 mm, and grow no further beyond a spacing of 6 mm.
    const Extended spacerShare = pack.spacing.hot > 0.006 ? 0.006 / channels.spacing : 1;
    const Real areaFactor = spacerShare * 0.1236 * 0.058 / channels.pitch + 1;
    return grossArea / areaFactor;
}

Stream streamOf(const TECH_ROW& row, const PlatePack& pack, const Channels& channels, const PlateInlet& inlet,
                Real airPressure) {
    const Real temperature = inlet.temperature;
    const Real vapourPressure = CALC_SATURATION_PRESSURE_BAR(temperature) * inlet.relativeHumidity * 0.01;
    const DewPoint dewPoint = bisectDewPoint(CALC_SATURATION_PRESSURE_BAR, temperature, vapourPressure);
    // Uses the pressure that the bisection ended on, so that water content and dew point describe
    // the same state.
    const Real waterContent = waterContentAtVapour(dewPoint.pressure, airPressure);
    // The inlet flow counts in m³/h at 20 °C and 1 bar. 3600 m³/h become 1 m³/s there, but about
    // 1.205 m³/s at 80 °C. Temperature and pressure cancel again in massFlow.
    const Real volumeFlow = (temperature + zeroCelsius) * inlet.volumeFlow / 293.15 / airPressure / 3600;  // m³/s
    const Real hydraulicDiameter = CALC_HYDRAULIC_DIAMETER(channels.spacing, channels.pitch);
    return {.temperature = temperature,
            .dewPoint = dewPoint.temperature,
            .waterContent = waterContent,
            .enthalpy = CALC_ENTHALPY(temperature, waterContent),
            .velocity = volumeFlow / netFlowAreaOf(row, pack, channels),
            .massFlow = volumeFlow * dryAirDensityOf(temperature, airPressure),
            .surface = transferSurfaceOf(row, hydraulicDiameter, channels.flowLength),
            .fins = row.finFlag > 0 ? ribsOf(row, channels) : Fins{}};
}

}  // namespace

Exchanger exchangerOf(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    const Real airPressure = plateCase.inletAirPressure / pascalsPerBar;
    // The streams cross, so the flow length of one is the plate width of the other.
    const Channels hot{pack.spacing.hot, row.hotChannelPitch * 0.001, row.hotFlowLength, row.coldFlowLength};
    const Channels cold{pack.spacing.cold, row.coldChannelPitch * 0.001, row.coldFlowLength, row.hotFlowLength};
    const Real edge = edgeStripsOf(row.hotFlowLength).heat;
    return {.stream = {streamOf(row, pack, hot, plateCase.inlet.hot, airPressure),
                       streamOf(row, pack, cold, plateCase.inlet.cold, airPressure)},
            .transferArea = pack.platePairs * 2 * (row.hotFlowLength - edge) * (row.coldFlowLength - edge),
            .airPressure = airPressure,
            .correctionReduction = correctionReductionOf(plateCase.correctionPercent)};
}

}  // namespace quendo::crossflow
