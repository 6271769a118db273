// The heat transfer and the pressure losses of the inline model: laminar channels, and Kays and London's regenerator.
#include "wheel/inline/heat_transfer.hpp"

#include "wheel/inline/air_state.hpp"

namespace quendo::wheel::inlined {
namespace {

// Well heights with calibrations of their own, m
constexpr Band well1500 = above(0.00145_s).below(0.00155_s);
// The three bands below and the one above lie apart, so a well height falls in one at most and
// corrections for different heights never pile up. A height between them, such as 1.8 mm, gets
// none.
constexpr Band well1700 = above(0.00165_s).below(0.00175_s);
constexpr Band well2000 = above(0.00195_s).below(0.00205_s);
constexpr Band well2500 = above(0.00245_s).below(0.00255_s);

/// A stream before the first pass, which takes it to leave as warm as the other one enters.
DryStream enteringStream(const WHEEL_CASE_RECORD& record, const RotorGeometry& geometry, const InletAir& inlet,
                         const InletAir& otherInlet) {
    constexpr Real standardDensity = CALC_WHEEL_AIR_PROPERTIES(101325, 20).density;
    const Real volumeFlow = inlet.volumeFlow / 3600;
    // Takes the volume flow as one at 20 °C and 101325 Pa and stretches it to the inlet
    // temperature and the pressure of the case. At 40 °C and 101325 Pa the factor is 313 / 293,
    // about 1.07; the mass flow does not change with either.
    const Real velocity =
        (inlet.temperature + 273) * volumeFlow / (geometry.streamArea * 293) * 101325 / record.airPressure;
    // The mean temperature is left out because relaxOnce sets it before ratesOf reads it; the
    // pressure loss follows after the last pass.
    return {.massFlow = standardDensity * volumeFlow,
            .channelVelocity = velocity,
            .faceVelocity = velocity / geometry.areaRatio,
            .outletTemperature = otherInlet.temperature};
}

struct StreamRates {
    Real capacityRate;             // W/K
    Real channelCapacityRate;      // W/K, of one channel
    Real heatTransferCoefficient;  // W/(m² K)
};

StreamRates ratesOf(const WHEEL_CASE_RECORD& record, const Channel& channel, const DryStream& stream) {
    const TransportProperties air = CALC_WHEEL_AIR_PROPERTIES(record.airPressure, stream.meanTemperature);
    // In laminar flow the Nusselt number depends on the shape of the channel and not on the
    // velocity. An aspect ratio of 1 gives 1.5018 + 1.8707 - 0.2589 = 3.1136.
    const Real nusselt = 1.5017857 * channel.aspectRatio + 1.8707143 - 0.25892857 * square(channel.aspectRatio);
    return {.capacityRate = air.heatCapacity * stream.massFlow,
            .channelCapacityRate = air.heatCapacity * stream.channelVelocity * channel.area * air.density,
            .heatTransferCoefficient = air.conductivity * nusselt / channel.hydraulicDiameter};
}

// Works out a counterflow exchanger and then lowers the result for the limited heat that the
// turning matrix can store. The capacity ratio is the smaller stream's rate over the larger one's,
// so it must not exceed 1.
Real CALC_ROTOR_EFFECTIVENESS(Real ntu, Real capacityRatio, Real matrixCapacityRatio) {
    // This form serves nearly equal streams, where the general one below would approach 0 / 0: an
    // NTU of 3 at a ratio of 1 gives 3 / 4 = 0.75.
    Real counterFlow = ntu / (capacityRatio * ntu + 1);
    if (capacityRatio < 0.9999_s) {
        const Extended decay = EXP(-ntu * (1 - capacityRatio));
        counterFlow = (1 - decay) / (1 - capacityRatio * decay);
    }
    // A matrix ratio of 2 keeps about 97 % of the counterflow value. Below a ratio of about 0.32
    // the factor turns negative, hence the floor of 0.
    return GET_LARGER((1 - 1 / (9 * POWER(matrixCapacityRatio, 1.93_s))) * counterFlow, 0);
}

Real calibratedEffectiveness(const WHEEL_CASE_RECORD& record, Real effectiveness, Real ntu) {
    static constexpr Real factorOverNtu[] = {1.0003182, -0.014706099, 0.0020847902, -0.00014471639, 3.7878788e-06};
    // The limit of 1 means that the fitted factor can lower the effectiveness but not raise it.
    effectiveness *= Real(GET_SMALLER(polynomial(ntu, factorOverNtu), 1));
    if (sorptionMaterials.contains(record.material) && well2000.contains(record.wellHeight)) effectiveness *= 0.98_s;
    if (record.material == MATERIAL_SORPTION_MS && well1700.contains(record.wellHeight)) effectiveness *= 0.985_s;
    return effectiveness;
}

/// The heat flow per kelvin between the inlets, W/K.
Extended conductanceOf(const WHEEL_CASE_RECORD& record, const RotorGeometry& geometry,
                       const Sides<StreamRates>& rates) {
    // Equal rates count the supply as the smaller one; either way the capacity ratio passed on
    // stays at 1 or below.
    const bool isSupplySmaller = rates.exhaust.capacityRate >= rates.supply.capacityRate;
    const StreamRates& smaller = isSupplySmaller ? rates.supply : rates.exhaust;
    const StreamRates& larger = isSupplySmaller ? rates.exhaust : rates.supply;

    // A channel spends equal times in both streams.
    const Real matrixCapacityRate = geometry.matrixMass * Real(record.rotorSpeed / 60) * matrixSpecificHeat;
    // Both rates are those of one channel: the matrix rate is spread over the open channels before
    // it is set against the air in one of them.
    const Real matrixCapacityRatio =
        2 * (matrixCapacityRate / (geometry.freeFraction * geometry.channelCount)) / smaller.channelCapacityRate;
    // The two air films act in series, so their resistances add up; the foil between them is given
    // none.
    const Extended resistance = 1 / rates.exhaust.heatTransferCoefficient + 1 / rates.supply.heatTransferCoefficient;
    const Real ntu = record.rotorDepth * geometry.channel.perimeter / (smaller.channelCapacityRate * resistance);
    const Real effectiveness =
        CALC_ROTOR_EFFECTIVENESS(ntu, smaller.capacityRate / larger.capacityRate, matrixCapacityRatio);
    return smaller.capacityRate * calibratedEffectiveness(record, effectiveness, ntu);
}

// The order matters: the mean temperatures come from the last outlets, the rates from the means,
// and the new outlets from the rates of both streams.
void relaxOnce(const WHEEL_CASE_RECORD& record, const RotorGeometry& geometry, Sides<DryStream>& streams) {
    const Real exhaustInlet = record.inlets.exhaust.temperature;
    const Real supplyInlet = record.inlets.supply.temperature;
    streams.exhaust.meanTemperature = (streams.exhaust.outletTemperature + exhaustInlet) / 2;
    streams.supply.meanTemperature = (streams.supply.outletTemperature + supplyInlet) / 2;

    const Sides<StreamRates> rates = {ratesOf(record, geometry.channel, streams.exhaust),
                                      ratesOf(record, geometry.channel, streams.supply)};
    const Extended conductance = conductanceOf(record, geometry, rates);
    const Extended difference = exhaustInlet - supplyInlet;
    // Both streams exchange the same heat. With inlets of 25 and 5 °C, a conductance of 750 W/K
    // and 1000 W/K in each stream, the outlets become 10 and 20 °C.
    streams.exhaust.outletTemperature = exhaustInlet - conductance / rates.exhaust.capacityRate * difference;
    streams.supply.outletTemperature = supplyInlet + conductance / rates.supply.capacityRate * difference;
}

Real calibratedLoss(const WHEEL_CASE_RECORD& record, Real loss) {
    if (well1500.contains(record.wellHeight)) loss *= 1.13_s;
    if (well2500.contains(record.wellHeight)) loss *= 1.1_s;
    if (record.material == MATERIAL_SORPTION_S && well2000.contains(record.wellHeight)) {
        if (from(132).upTo(188).contains(loss)) loss *= 0.00105_s * loss + 0.8609_s;
        if (loss > 188) loss *= 1.059_s;
    }
    return loss;
}

Real pressureLossOf(const WHEEL_CASE_RECORD& record, const Channel& channel, const DryStream& stream) {
    const TransportProperties air = CALC_WHEEL_AIR_PROPERTIES(record.airPressure, stream.meanTemperature);
    const Real reynolds = stream.channelVelocity * channel.hydraulicDiameter * air.density / air.viscosity;
    // The product of friction factor and Reynolds number is fixed by the shape: 12.899 at an
    // aspect ratio of 1. The loss before calibration therefore grows in proportion to the
    // velocity, not to its square.
    const Real frictionFactorReynolds = 3.454_s * channel.aspectRatio + 9.445_s;
    const Real friction = frictionFactorReynolds / reynolds;
    const Extended lossCoefficient = 4 * friction * record.rotorDepth / channel.hydraulicDiameter;
    return calibratedLoss(record, air.density * lossCoefficient * square(stream.channelVelocity) / 2);
}

}  // namespace

Sides<DryStream> transferHeat(const WHEEL_CASE_RECORD& record, const RotorGeometry& geometry) {
    // With nearly equal flows the streams can take turns at being the smaller one for ever; the last pass then stands.
    constexpr int fewestPasses = 5;
    constexpr int mostPasses = 100;
    Sides<DryStream> streams = {enteringStream(record, geometry, record.inlets.exhaust, record.inlets.supply),
                                enteringStream(record, geometry, record.inlets.supply, record.inlets.exhaust)};
    for (int passes = 1; passes <= mostPasses; ++passes) {
        const Real previous = streams.supply.outletTemperature;
        relaxOnce(record, geometry, streams);
        const Real change = ABS(streams.supply.outletTemperature - previous);
        // Watching the supply outlet is enough, as both outlets follow from the same heat flow.
        // The negated comparison also ends the loop when the change is not a number.
        if (passes >= fewestPasses && !(change >= 0.01_s)) break;
    }
    streams.exhaust.pressureLoss = pressureLossOf(record, geometry.channel, streams.exhaust);
    streams.supply.pressureLoss = pressureLossOf(record, geometry.channel, streams.supply);
    return streams;
}

// The inlet temperatures must differ, since their difference is the divisor. Inlets of 25 and 5 °C
// with outlets of 10 and 18 °C give 0.75 for the exhaust and 0.65 for the supply.
Sides<Real> temperatureEfficienciesOf(const WHEEL_CASE_RECORD& record, const Sides<Real>& outletTemperatures) {
    const Real exhaustInlet = record.inlets.exhaust.temperature;
    const Real supplyInlet = record.inlets.supply.temperature;
    return {(exhaustInlet - outletTemperatures.exhaust) / (exhaustInlet - supplyInlet),
            (outletTemperatures.supply - supplyInlet) / (exhaustInlet - supplyInlet)};
}

}  // namespace quendo::wheel::inlined
