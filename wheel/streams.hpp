// The two air streams of a wheel, as both models see them.
#pragma once

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/net_efficiency.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo::wheel {

/// One figure for each stream.
template <class Figure>
struct Sides {
    Figure exhaust, supply;
};

struct Air {
    Real temperature;   // °C
    Real waterContent;  // kg/kg dry air
};

/// How much of the difference between the inlets one stream has gone through, as fractions.
struct Efficiencies {
    Real temperature, waterContent;
};

struct StreamFlow {
    Real pressureLoss;          // Pa
    Real standardPressureLoss;  // Pa, for standard air
    Real channelVelocity;       // m/s
    Real faceVelocity;          // m/s
};

/// Recovery classes are found with dry air at these temperatures, °C.
constexpr Sides<Real> ratingTemperatures = {25, 5};

constexpr Real matrixSpecificHeat = 896;  // J/(kg K), aluminium

/// The gas law for dry air, kg/m³.
constexpr Real dryAirDensity(Real airPressure, Extended kelvin) { return airPressure / (kelvin * dryAirGasConstant); }

/// In the unit of the air pressure.
constexpr Real CALC_VAPOUR_PRESSURE(Real waterContent, Real airPressure) {
    return airPressure * waterContent / (waterContent + 0.622_s);
}

/// Both pressures in the same unit.
constexpr Real CALC_WATER_CONTENT_FROM_VAPOUR_PRESSURE(Real airPressure, Real vapourPressure) {
    return 0.622_s * vapourPressure / (airPressure - vapourPressure);
}

constexpr Sides<Air> inletsOf(const WHEEL_INPUTS& inputs) {
    return {{inputs.exhaustInletTemperature, inputs.exhaustInletWaterContent},
            {inputs.supplyInletTemperature, inputs.supplyInletWaterContent}};
}

constexpr Sides<Air> outletsOf(const WHEEL_RESULTS& results) {
    return {{results.exhaustOutletTemperature, results.exhaustOutletWaterContent},
            {results.supplyOutletTemperature, results.supplyOutletWaterContent}};
}

/// Results that hold the inputs as they were used, and nothing else yet.
constexpr WHEEL_RESULTS resultsEchoing(const WHEEL_INPUTS& inputs) {
    WHEEL_RESULTS results{
        .inputsEcho = inputs, .exhaustMassFlow = inputs.exhaustMassFlow, .supplyMassFlow = inputs.supplyMassFlow};
    results.inputsEcho.balanceOnExhaustFlow = 0;
    return results;
}

constexpr void writeOutlets(const Sides<Air>& outlets, const Sides<Efficiencies>& efficiencies,
                            WHEEL_RESULTS& results) {
    results.exhaustOutletTemperature = outlets.exhaust.temperature;
    results.exhaustOutletWaterContent = outlets.exhaust.waterContent;
    results.exhaustTemperatureEfficiency = efficiencies.exhaust.temperature;
    results.exhaustWaterContentEfficiency = efficiencies.exhaust.waterContent;
    results.supplyOutletTemperature = outlets.supply.temperature;
    results.supplyOutletWaterContent = outlets.supply.waterContent;
    results.supplyTemperatureEfficiency = efficiencies.supply.temperature;
    results.supplyWaterContentEfficiency = efficiencies.supply.waterContent;
}

/// Enters the velocities, and the outlet pressures that the losses leave of the echoed inlet pressures.
constexpr void writeFlows(const Sides<StreamFlow>& flows, WHEEL_RESULTS& results) {
    const WHEEL_INPUTS& inputs = results.inputsEcho;
    results.exhaustOutletPressure = inputs.exhaustInletPressure - flows.exhaust.pressureLoss;
    results.exhaustOutletPressureStandard = inputs.exhaustInletPressure - flows.exhaust.standardPressureLoss;
    results.exhaustChannelVelocity = flows.exhaust.channelVelocity;
    results.exhaustFaceVelocity = flows.exhaust.faceVelocity;
    results.supplyOutletPressure = inputs.supplyInletPressure - flows.supply.pressureLoss;
    results.supplyOutletPressureStandard = inputs.supplyInletPressure - flows.supply.standardPressureLoss;
    results.supplyChannelVelocity = flows.supply.channelVelocity;
    results.supplyFaceVelocity = flows.supply.faceVelocity;
}

/// Whether either stream would leave with a relative humidity of 101 % or more.
inline bool hasOversaturatedOutlet(const WHEEL_RESULTS& results, Real airPressure) {
    return isOversaturated(results.exhaustOutletTemperature, results.exhaustOutletWaterContent, airPressure) ||
           isOversaturated(results.supplyOutletTemperature, results.supplyOutletWaterContent, airPressure);
}

/// The duty by which a rating run is classed; `heatFlow` in kW. The fans move the host's own exhaust air.
constexpr RecoveryDuty recoveryDutyOf(const WHEEL_INPUTS& inputs, Real efficiency, const Sides<Real>& pressureLosses,
                                      Real heatFlow) {
    const Real density = CALC_HUMID_AIR_DENSITY(inputs.airPressure, 0, inputs.exhaustInletTemperature);
    return {.volumeFlow = 3600 * inputs.exhaustMassFlow / density,
            .temperature = inputs.exhaustInletTemperature,
            .efficiency = efficiency,
            .supplyPressureLoss = pressureLosses.supply,
            .exhaustPressureLoss = pressureLosses.exhaust,
            .heatFlow = heatFlow,
            .airPressure = inputs.airPressure};
}

}  // namespace quendo::wheel
