// What one run of the detailed model starts from, and keeps until it ends.
#pragma once

#include "wheel/conditions.hpp"
#include "wheel/detailed/air.hpp"
#include "wheel/detailed/rotor.hpp"
#include "wheel/streams.hpp"

namespace quendo::wheel::detailed {

/// Each loop of the model gives up after this many passes.
constexpr int maxPasses = 50000;

/// The calibrations tell cold air from warm by a mean inlet temperature of up to this, °C.
constexpr Real coldAirLimit = 20;

constexpr Band balancedFlowRatios = above(0.95).below(1.05);

/// A mean of the two inlets.
struct MeanAir {
    Real temperature;       // °C
    Real relativeHumidity;  // fraction
};

struct WHEEL_MODEL_STATE {
    const WHEEL_INPUTS& inputs;
    const Rotor& rotor;
    Sides<Air> inlets;
    Sides<Real> massFlows;  // kg/s
    Real flowRatio;         // exhaust over supply
    // Exhaust less supply. Formulas take these unrounded; a comparison with a limit takes them as a Real.
    Extended temperatureDifference;  // K
    Extended waterDifference;        // kg/kg
    MeanAir meanInlet;
    Real supplyChannelVelocity;  // m/s
    Real meanChannelVelocity;    // m/s
};

WHEEL_MODEL_STATE setUpModel(const WHEEL_INPUTS& inputs, const Rotor& rotor);

/// The mean of the two inlet temperatures by mass flow, °C.
Real flowWeightedTemperatureOf(const WHEEL_INPUTS& inputs);

/// The velocity in m/s of a mass flow of dry air at `temperature` through an area.
constexpr Real velocityOf(Real massFlow, Real temperature, Real airPressure, Real area) {
    return massFlow / (dryAirDensity(airPressure, temperature + zeroCelsius) * area);
}

/// What one stream gives, the other takes up in the same kg/s or W: these turn an amount per kg of the other stream's
/// air into as much per kg of this one's. At equal flows they change no bit.
constexpr Extended perKilogramOfSupply(const WHEEL_MODEL_STATE& state, Extended exhaustAmount) {
    return exhaustAmount * (state.massFlows.exhaust / Extended(state.massFlows.supply));
}
constexpr Extended perKilogramOfExhaust(const WHEEL_MODEL_STATE& state, Extended supplyAmount) {
    return supplyAmount * (state.massFlows.supply / Extended(state.massFlows.exhaust));
}

/// The most water, in kg/kg, that this air may carry out of the wheel.
Real limitWaterContentOf(const WHEEL_MODEL_STATE& state, const Air& air);

/// Takes from the air the water that it holds above a limit, and returns how much that was.
constexpr Real drainExcess(Air& air, Real limitWaterContent) {
    if (!(air.waterContent > limitWaterContent)) return 0;
    const Real excess = air.waterContent - limitWaterContent;
    air.waterContent = limitWaterContent;
    return excess;
}

/// The two streams as they leave, and what they leave behind.
struct Outlets {
    Air exhaust, supply;
    Real condensate;  // kg per kg of exhaust air
};

constexpr Real DIVIDE_OR_ZERO(Real dividend, Real divisor) { return divisor == 0 ? 0 : dividend / divisor; }

Efficiencies exhaustEfficienciesOf(const WHEEL_MODEL_STATE& state, const Air& outlet);
Efficiencies supplyEfficienciesOf(const WHEEL_MODEL_STATE& state, const Air& outlet);

/// The outlet that a stream reaches with these efficiencies.
Air exhaustOutletAt(const WHEEL_MODEL_STATE& state, const Efficiencies& efficiencies);
Air supplyOutletAt(const WHEEL_MODEL_STATE& state, const Efficiencies& efficiencies);

}  // namespace quendo::wheel::detailed
