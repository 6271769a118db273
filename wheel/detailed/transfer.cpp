// The transfer of heat and water between the streams: the effectiveness–NTU iteration.
#include "wheel/detailed/transfer.hpp"

#include <bit>

#include "wheel/detailed/conduction.hpp"
#include "wheel/detailed/effectiveness.hpp"

namespace quendo::wheel::detailed {
namespace {

// Works out the heat and water that pass between the streams of a rotor, and the outlets that
// result. One pass of transferOf turns the mean stream temperatures into capacity rates and NTUs,
// then into effectivenesses, flows and outlets. iterateTransfer averages those outlets with the
// inlets and feeds the means into the next pass until the supply mean settles. The state stays
// fixed; only the means change between passes.
struct StreamRates {
    Real capacityRate;  // W/K
    Real ntu;
};

StreamRates ratesOf(const Rotor& rotor, Real massFlow, Real meanTemperature) {
    const Real capacityRate = CALC_DRY_AIR_HEAT_CAPACITY(meanTemperature) * massFlow;
    const Real heatTransferCoefficient =
        CALC_AIR_CONDUCTIVITY(meanTemperature) * rotor.channel.nusseltNumber / rotor.channel.hydraulicDiameter;
    return {capacityRate, rotor.geometry.transferArea * heatTransferCoefficient / capacityRate};
}

TransferNumbers transferNumbersOf(const Rotor& rotor, const Sides<StreamRates>& rates) {
    const bool isExhaustSmaller = rates.exhaust.capacityRate < rates.supply.capacityRate;
    const StreamRates& smaller = isExhaustSmaller ? rates.exhaust : rates.supply;
    const StreamRates& larger = isExhaustSmaller ? rates.supply : rates.exhaust;
    // The coating's mass is left out of the heat store. Dividing by 60 turns revolutions per
    // minute into revolutions per second, to match the streams' W/K.
    const Real matrixCapacityRate =
        matrixSpecificHeat * (rotor.geometry.matrixMass - rotor.geometry.coatingMass) * rotor.speed / 60;

    const Real capacityRatio = smaller.capacityRate / larger.capacityRate;
    const Real matrixCapacityRatio = matrixCapacityRate / smaller.capacityRate;
    // Adds the two film resistances in series, relative to the smaller rate: a ratio of 0.5 with
    // NTUs of 2 (larger) and 4 (smaller) gives 1 / (0.25 + 0.25) = 2.
    const Real overallNtu = 1 / (capacityRatio / larger.ntu + 1 / smaller.ntu);
    return {.smallerCapacityRate = smaller.capacityRate,
            .capacityRatio = capacityRatio,
            .matrixCapacityRatio = matrixCapacityRatio,
            .modifiedMatrixCapacityRatio = modified(matrixCapacityRatio, capacityRatio),
            .overallNtu = overallNtu,
            .modifiedNtu = modified(overallNtu, capacityRatio)};
}

/// The most water that could change streams, kg/s. Calibration: a surplus of supply air carries off a little more.
Real largestWaterFlowOf(const WHEEL_MODEL_STATE& state) {
    const auto [exhaustFlow, supplyFlow] = state.massFlows;
    Real carrierFlow = supplyFlow;
    // With 1.2 kg/s of supply and 1 kg/s of exhaust air this gives 1 + 0.1 * 1.2 * 0.2 = 1.024
    // kg/s. The extra term is 0 at equal flows, so the result does not jump there.
    if (supplyFlow > exhaustFlow) carrierFlow = exhaustFlow + 0.1 * supplyFlow * (supplyFlow / exhaustFlow - 1);
    return state.waterDifference * carrierFlow;
}

Transfer transferOf(const WHEEL_MODEL_STATE& state, const MoistureDrive& usualDrive, const Sides<Air>& means) {
    const Sides<StreamRates> rates = {ratesOf(state.rotor, state.massFlows.exhaust, means.exhaust.temperature),
                                      ratesOf(state.rotor, state.massFlows.supply, means.supply.temperature)};
    const TransferNumbers numbers = transferNumbersOf(state.rotor, rates);
    const bool hasEqualRates = numbers.capacityRatio == 1;
    const Real meanTemperature = governingTemperatureOf(state, hasEqualRates);
    const Effectiveness ideal =
        effectivenessOf(state, hasEqualRates ? moistureDriveOf(state, true) : usualDrive, numbers);

    const Real sensibleEffectiveness = conductionFactorOf(state, numbers, meanTemperature) * ideal.sensible;
    const Real largestHeatFlow = state.temperatureDifference * numbers.smallerCapacityRate;
    const Extended heatFlow = largestHeatFlow * sensibleEffectiveness;
    const Extended waterFlow = largestWaterFlowOf(state) * ideal.latent;
    const auto& [exhaust, supply] = state.inlets;
    // Each stream divides the same heat flow by its own rate, which keeps the balance: 1000 W
    // cools exhaust air of 500 W/K by 2 K and warms supply air of 1000 W/K by 1 K.
    return {.outlets = {.exhaust = {exhaust.temperature - heatFlow / rates.exhaust.capacityRate,
                                    exhaust.waterContent - waterFlow / state.massFlows.exhaust},
                        .supply = {supply.temperature + heatFlow / rates.supply.capacityRate,
                                   supply.waterContent + waterFlow / state.massFlows.supply}},
            .meanTemperature = meanTemperature};
}

Air meanOf(const Air& first, const Air& second) {
    return {(first.temperature + second.temperature) / 2, (first.waterContent + second.waterContent) / 2};
}

}  // namespace

std::optional<Transfer> iterateTransfer(const WHEEL_MODEL_STATE& state) {
    // Even equal mass flows have unequal capacity rates, unless the streams are equally warm.
    const MoistureDrive usualDrive = moistureDriveOf(state, false);
    Sides<Air> means = state.inlets;
    // transferOf reads only the temperatures of the means, so this start value bears only on the
    // convergence test and the cycle check.
    means.supply.waterContent = meanOf(state.inlets.exhaust, state.inlets.supply).waterContent;

    Sides<Air> remembered = means;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        const Transfer transfer = transferOf(state, usualDrive, means);
        const Air previous = means.supply;
        means = {meanOf(state.inlets.exhaust, transfer.outlets.exhaust),
                 meanOf(state.inlets.supply, transfer.outlets.supply)};

        const Real temperatureChange = ABS(means.supply.temperature - previous.temperature);
        const Real waterChange = ABS(means.supply.waterContent - previous.waterContent);
        if (temperatureChange <= 0.0001_s && waterChange <= 0.00001_s) return transfer;
        // A comparison with NaN is false, so the test above could not end the loop.
        if (isNan(temperatureChange) || isNan(waterChange)) break;

        // Flows that are far apart can make the means go round for ever; Brent's method sees that early.
        if (elementsOf(means) == elementsOf(remembered)) break;
        // The reference moves on at passes 1, 2, 4, 8 and so on, so the gap outgrows a cycle:
        // means that repeat every 3 passes from the start match at pass 7, against pass 4. The
        // comparison must come first, or the means would match themselves.
        if (std::has_single_bit(static_cast<unsigned>(pass))) remembered = means;
    }
    return {};
}

}  // namespace quendo::wheel::detailed
