// What one run of the detailed model starts from: the mean inlet state and the velocities in the channels.
#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {
namespace {

// The air pressure and free flow area are the same for both streams, so the two results differ
// only by mass flow and inlet temperature.
Real channelVelocityOf(const Rotor& rotor, Real massFlow, Real inletTemperature, Real airPressure) {
    // The fits of the hybrid matrix were made with velocities at half the inlet temperature in °C.
    const bool isHybrid = rotor.material.group == MaterialGroup::hybrid;
    // The halving is done in °C, before velocityOf adds zeroCelsius. Air at 30 °C counts as 15 °C,
    // so it is denser and the velocity comes out lower; air at -10 °C counts as -5 °C, and the
    // velocity comes out higher.
    const Real temperature = isHybrid ? Real(inletTemperature / 2) : inletTemperature;
    return velocityOf(massFlow, temperature, airPressure, rotor.geometry.freeFlowArea);
}

}  // namespace

// The state keeps references to `inputs` and `rotor`, so both must outlive it. The supply mass
// flow must not be 0, because the flow ratio divides by it.
WHEEL_MODEL_STATE setUpModel(const WHEEL_INPUTS& inputs, const Rotor& rotor) {
    const auto [exhaust, supply] = inletsOf(inputs);
    // A plain mean that ignores the mass flows, unlike flowWeightedTemperatureOf: inlets at 20 and
    // 0 °C give 10 °C at any flow ratio.
    const Air mean = {(supply.temperature + exhaust.temperature) / 2, (supply.waterContent + exhaust.waterContent) / 2};
    const Real pressure = inputs.airPressure;
    const Real exhaustVelocity = channelVelocityOf(rotor, inputs.exhaustMassFlow, exhaust.temperature, pressure);
    const Real supplyVelocity = channelVelocityOf(rotor, inputs.supplyMassFlow, supply.temperature, pressure);
    return {.inputs = inputs,
            .rotor = rotor,
            .inlets = {exhaust, supply},
            .massFlows = {inputs.exhaustMassFlow, inputs.supplyMassFlow},
            .flowRatio = inputs.exhaustMassFlow / inputs.supplyMassFlow,
            .temperatureDifference = exhaust.temperature - supply.temperature,
            .waterDifference = exhaust.waterContent - supply.waterContent,
            .meanInlet = {mean.temperature, CALC_WHEEL_RELATIVE_HUMIDITY(mean, pressure)},
            .supplyChannelVelocity = supplyVelocity,
            .meanChannelVelocity = (exhaustVelocity + supplyVelocity) / 2};
}

// With 3 kg/s of exhaust at 20 °C and 1 kg/s of supply at 0 °C this gives 60 / 4 = 15 °C. The
// flows must not add up to 0.
Real flowWeightedTemperatureOf(const WHEEL_INPUTS& inputs) {
    return (inputs.exhaustMassFlow * inputs.exhaustInletTemperature +
            inputs.supplyMassFlow * inputs.supplyInletTemperature) /
           (inputs.exhaustMassFlow + inputs.supplyMassFlow);
}

Real limitWaterContentOf(const WHEEL_MODEL_STATE& state, const Air& air) {
    const bool isSorptionWheel = state.rotor.material.group == MaterialGroup::sorption;
    return CALC_WHEEL_AIR_STATE(isSorptionWheel, air, state.inputs.airPressure).limitWaterContent;
}

// The divisor keeps its sign, so heat passing from the warmer to the colder stream counts as
// positive in either direction. Exhaust cooled from 20 to 8 °C against supply at 0 °C gives 12 /
// 20 = 0.6; exhaust warmed from 24 to 30 °C against supply at 32 °C gives -6 / -8 = 0.75. With
// equal inlets the efficiency is 0.
Efficiencies exhaustEfficienciesOf(const WHEEL_MODEL_STATE& state, const Air& outlet) {
    const Air& inlet = state.inlets.exhaust;
    return {DIVIDE_OR_ZERO(inlet.temperature - outlet.temperature, state.temperatureDifference),
            DIVIDE_OR_ZERO(inlet.waterContent - outlet.waterContent, state.waterDifference)};
}

Efficiencies supplyEfficienciesOf(const WHEEL_MODEL_STATE& state, const Air& outlet) {
    const Air& inlet = state.inlets.supply;
    return {DIVIDE_OR_ZERO(outlet.temperature - inlet.temperature, state.temperatureDifference),
            DIVIDE_OR_ZERO(outlet.waterContent - inlet.waterContent, state.waterDifference)};
}

// Undoes exhaustEfficienciesOf, so an outlet can be rebuilt after its efficiency was changed.
// Where the inlets are equal, the outlet is the inlet whatever the efficiency.
Air exhaustOutletAt(const WHEEL_MODEL_STATE& state, const Efficiencies& efficiencies) {
    return {state.inlets.exhaust.temperature - efficiencies.temperature * state.temperatureDifference,
            state.inlets.exhaust.waterContent - efficiencies.waterContent * state.waterDifference};
}

// The sign is opposite to the exhaust's, since the supply gains what the difference offers: 0 °C,
// a difference of 20 K and an efficiency of 0.7 give 14 °C.
Air supplyOutletAt(const WHEEL_MODEL_STATE& state, const Efficiencies& efficiencies) {
    return {state.inlets.supply.temperature + efficiencies.temperature * state.temperatureDifference,
            state.inlets.supply.waterContent + efficiencies.waterContent * state.waterDifference};
}

}  // namespace quendo::wheel::detailed
