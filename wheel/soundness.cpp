// What every wheel answer must keep: the bounds of its temperatures, water contents and velocities.
#include "wheel/soundness.hpp"

#include <algorithm>

#include "frame/soundness.hpp"

namespace quendo::wheel {
namespace {

// Judges whether the figures of one wheel answer agree with physics, reading them and changing
// nothing. isPhysical joins three verdicts, on temperatures, water contents and moving air, and
// one failed test rejects the answer. The water verdict ends in a balance that weighs each
// stream's change in water content by its mass flow.
bool hasPhysicalTemperatures(const WheelFigures& figures) {
    const Sides<Air>& inlets = figures.inlets;
    const auto isWithin = [&](const Air& outlet) {
        return isWithinInlets(outlet.temperature, inlets.exhaust.temperature, inlets.supply.temperature);
    };
    return isWithin(figures.outlets.exhaust) && isWithin(figures.outlets.supply) &&
           isFraction(figures.efficiencies.exhaust.temperature) && isFraction(figures.efficiencies.supply.temperature);
}

/// What the exhaust air gives off, the supply air takes up or the rotor drains, in kg/s.
bool isWaterKept(const WheelFigures& figures) {
    const auto& [exhaustFlow, supplyFlow] = figures.massFlows;
    const Sides<Air>& inlets = figures.inlets;
    const Sides<Air>& outlets = figures.outlets;
    const Extended givenOff = exhaustFlow * (inlets.exhaust.waterContent - outlets.exhaust.waterContent);
    const Extended takenUp = supplyFlow * (outlets.supply.waterContent - inlets.supply.waterContent);
    // The tolerance scales with the most water the weaker stream could trade: flows of 1 and 2
    // kg/s with inlets at 0.010 and 0.004 give 1 * 0.006 = 0.006 kg/s.
    const Extended mostTraded =
        GET_SMALLER(exhaustFlow, supplyFlow) * ABS(inlets.exhaust.waterContent - inlets.supply.waterContent);
    // With equal inlet water contents mostTraded is 0, so this term alone leaves room for
    // rounding.
    const Extended noise = roundingNoise * (exhaustFlow + supplyFlow);
    return ABS(givenOff - takenUp - figures.condensateFlow) <= wheelWaterBalance * mostTraded + noise;
}

bool hasPhysicalWaterContents(const WheelFigures& figures) {
    const Real exhaustInlet = figures.inlets.exhaust.waterContent;
    const Real supplyInlet = figures.inlets.supply.waterContent;
    const Real exhaustOutlet = figures.outlets.exhaust.waterContent;
    const Real supplyOutlet = figures.outlets.supply.waterContent;
    const Extended exhaustLoss = exhaustInlet - exhaustOutlet;
    const Real broughtWater = figures.massFlows.exhaust * exhaustInlet + figures.massFlows.supply * supplyInlet;
    // The exhaust outlet is not held to the inlet span, because it also gives off the drained
    // water. The product tests only direction: it is negative when the wetter exhaust gains water
    // or the drier one loses it.
    return isWithinInlets(supplyOutlet, exhaustInlet, supplyInlet) && supplyOutlet >= 0 && exhaustOutlet >= 0 &&
           exhaustLoss * (exhaustInlet - supplyInlet) >= 0 && isFraction(figures.efficiencies.exhaust.waterContent) &&
           isFraction(figures.efficiencies.supply.waterContent) && figures.condensateFlow >= 0 &&
           figures.condensateFlow <= broughtWater && isWaterKept(figures);
}

}  // namespace

bool isPhysical(const WheelFigures& figures) {
    const auto& velocities = figures.velocities;
    // Still air fails, and so does a NaN velocity, since it compares false.
    const bool isMoving = std::all_of(velocities.begin(), velocities.end(), [](Real velocity) { return velocity > 0; });
    return hasPhysicalTemperatures(figures) && hasPhysicalWaterContents(figures) && isMoving;
}

}  // namespace quendo::wheel
