// Hands a pack to the model of its series, applies the limits and writes the results.
#include "plate/plate_core.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "plate/case_record.hpp"
#include "plate/correction.hpp"
#include "plate/counterflow/counterflow_model.hpp"
#include "plate/crossflow/crossflow_model.hpp"
#include "plate/efficiency_limits.hpp"
#include "plate/pack.hpp"
#include "plate/series_n/series_n_model.hpp"

namespace quendo {
namespace {

// Rates one exchanger case from a model row and the host's inputs. CALC_PLATE_EXCHANGER builds the
// case and its pack, ratePack chooses the physics model by series, and coreResultsOf gathers what
// is reported. On the way, performanceOf adjusts the efficiencies, and streamResultsOf derives the
// outlet temperatures from the adjusted values, so those of the model itself are not reported. Dew
// point and channel velocities pass through from the rating as they are.
PackRating ratePack(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    if (isSeriesN(row)) return CALC_SERIES_N_EXCHANGER(row, pack, plateCase);
    if (isCounterflow(row)) return CALC_COUNTERFLOW_EXCHANGER(row, pack, plateCase);
    return rateCrossflowPacks(row, pack, plateCase);
}

// Both are temperature changes over the same inlet difference, which must not be 0. With inlets of
// 20 and 0 °C, a hot outlet of 8 °C and a cold one of 12 °C both give 0.6.
HotAndCold<> efficienciesOf(const PackRating& rating, const CASE_RECORD& plateCase) {
    const auto& [hot, cold] = plateCase.inlet;
    const Real difference = hot.temperature - cold.temperature;
    return {(hot.temperature - rating.outletTemperature.hot) / difference,
            (rating.outletTemperature.cold - cold.temperature) / difference};
}

// Runs the whole model a second time on the same pack with both humidities at 0. `plateCase` is
// taken by value, so the caller's case keeps its humidities.
Real dryEfficiencyOf(const TECH_ROW& row, const PlatePack& pack, CASE_RECORD plateCase) {
    plateCase.inlet.hot.relativeHumidity = 0;
    plateCase.inlet.cold.relativeHumidity = 0;
    return efficienciesOf(ratePack(row, pack, plateCase), plateCase).cold;
}

Performance performanceOf(const RatedCase& rated, const PlatePack& pack) {
    const CASE_RECORD& plateCase = rated.plateCase;
    Performance performance{efficienciesOf(rated.rating, plateCase), rated.rating.condensateFlow};
    // This reduction has to come first, because the limits below start from the reduced cold
    // efficiency.
    if (plateCase.cellModel) {
        performance.efficiency =
            reducedEfficiencies(performance.efficiency, correctionReductionOf(plateCase.correctionPercent));
    }
    const bool hasThreePacks = plateCase.exchangerCount == 3 && !isCounterflow(rated.row);
    // The cheap tests stand before the second model run that dryEfficiencyOf costs. The comparison
    // with 0 relies on the models giving exactly 0 without condensation. Three packs are left out
    // unless they are counter-flow.
    if (performance.condensateFlow != 0 && !hasThreePacks && isVeryHumid(plateCase)) {
        performance = limitCondensationGain(rated, performance, dryEfficiencyOf(rated.row, pack, plateCase));
    }
    // Comes last, so for a condensing pack it works on the efficiency and condensate that
    // limitCondensationGain may already have changed.
    return isCounterflow(rated.row) ? derateBalancedCounterflow(rated, performance) : performance;
}

/// What is reported of one stream.
struct StreamResults {
    Real outletTemperature;   // °C
    Real efficiency;          // capped; the outlet temperature is not
    Real pressureLoss;        // Pa
    Real scaledPressureLoss;  // Pa, by the stream's mean density over that of standard air
    Real faceVelocity;        // m/s
};

StreamResults streamResultsOf(const RatedCase& rated, const PlateInlet& inlet, const PlateInlet& otherInlet,
                              Real efficiency, Real pressureLoss) {
    constexpr Real seriesNFaceHeight = 252;  // mm
    const CASE_RECORD& plateCase = rated.plateCase;
    const Real airPressure = plateCase.inletAirPressure;
    // The sign of the difference lets one formula serve both streams: at an efficiency of 0.6,
    // inlets of 20 and 0 °C give 8 °C for the hot stream and 12 °C for the cold one.
    const Real outlet = inlet.temperature + Real(otherInlet.temperature - inlet.temperature) * efficiency;
    const Real meanDensity = airPressure / dryAirGasConstant / ((inlet.temperature + outlet) / 2 + zeroCelsius);
    const Extended correctedLoss = pressureLossFactorOf(plateCase.correctionPercent) * pressureLoss;
    // The keys of the N series name no plate size, so plateSizeOf cannot give a height for them.
    const Real faceHeight = isSeriesN(rated.row) ? seriesNFaceHeight : plateSizeOf(rated.row);
    const Real faceArea = faceHeight / 1000 * plateCase.packLengthMm / 1000;
    // The face velocity converts the volume flow from 293.15 K and 101325 Pa to the inlet's own
    // state. 4320 m³/h through 1.2 m² is 1 m/s at that reference, and about 0.93 m/s at 0 °C and
    // the same pressure.
    return {.outletTemperature = outlet,
            .efficiency = GET_SMALLER(efficiency, isCounterflow(rated.row) ? 0.99_s : 0.95_s),
            .pressureLoss = correctedLoss,
            .scaledPressureLoss = correctedLoss * meanDensity / standardAirDensity,
            .faceVelocity =
                inlet.volumeFlow / 3600 / faceArea * (zeroCelsius + inlet.temperature) / 293.15 * 101325 / airPressure};
}

struct PLATE_CORE_RESULTS {
    HotAndCold<StreamResults> stream;
    HotAndCold<> outletWaterContent;  // kg/kg dry air
    HotAndCold<> channelVelocity;     // m/s
    Real heatFlow;                    // W
    Real condensateFlow;              // kg/h
    Real dewPoint;                    // °C
    Real exchangerMass;               // kg
};

PLATE_CORE_RESULTS coreResultsOf(const RatedCase& rated, const PlatePack& pack, const PLATE_INPUTS& inputs) {
    constexpr Real leastCondensate = 0.05;  // kg/h
    const PackRating& rating = rated.rating;
    const Performance performance = performanceOf(rated, pack);
    const auto& [hotInlet, coldInlet] = rated.plateCase.inlet;
    const StreamResults hot =
        streamResultsOf(rated, hotInlet, coldInlet, performance.efficiency.hot, rating.pressureLoss.hot);
    const StreamResults cold =
        streamResultsOf(rated, coldInlet, hotInlet, performance.efficiency.cold, rating.pressureLoss.cold);
    // Without a heat flow from the model, the rise of the cold stream, taken from the uncapped
    // outlet temperature, times W/K gives it. The condensate is not named here and so starts at 0.
    PLATE_CORE_RESULTS results{.stream = {hot, cold},
                               .channelVelocity = rating.channelVelocity,
                               .heatFlow = rating.heatFlow.value_or((cold.outletTemperature - coldInlet.temperature) *
                                                                    rating.coldCapacityRate),
                               .dewPoint = rating.dewPoint,
                               .exchangerMass = pack.mass};
    // The supply air keeps the water it brought, and the exhaust air leaves with what it brought less what condenses,
    // whatever fit gave the condensate.
    results.outletWaterContent = {inputs.hotWaterContent, inputs.coldWaterContent};
    // Up to this amount the pack is reported as dry: no condensate, and the exhaust air keeps all
    // its water.
    if (performance.condensateFlow <= leastCondensate) return results;

    results.condensateFlow = performance.condensateFlow;
    // From kg/h to kg per kg of air: 36 kg/h at 2 kg/s takes off 0.005.
    results.outletWaterContent.hot -= performance.condensateFlow / 3600 / inputs.hotFlow;
    return results;
}

PLATE_RESULTS WRITE_PLATE_RESULTS(const PLATE_INPUTS& inputs, const PLATE_CORE_RESULTS& core) {
    const auto& [hot, cold] = core.stream;
    PLATE_INPUTS echo = inputs;
    // These three inputs are reported as 0; the rest of the echo repeats what the host gave.
    echo.dryEfficiency1 = echo.dryEfficiency2 = echo.balanceSide = 0;
    // The hot heat flow is sensible heat only, with a fixed 1007 J/(kg K), so it need not equal
    // the cold one when water condenses. The condensate goes from kg/h to kg/s.
    return {.resultCode = CODE_OK,
            .inputsEcho = echo,
            .hotFlow = inputs.hotFlow,
            .hotOutletPressure = inputs.hotStaticPressure - hot.pressureLoss,
            .hotOutletTemperature = hot.outletTemperature,
            .hotOutletWaterContent = core.outletWaterContent.hot,
            .coldFlow = inputs.coldFlow,
            .coldOutletPressure = inputs.coldStaticPressure - cold.pressureLoss,
            .coldOutletTemperature = cold.outletTemperature,
            .coldOutletWaterContent = core.outletWaterContent.cold,
            .coldHeatFlow = core.heatFlow,
            .hotHeatFlow = 1007 * inputs.hotFlow * (inputs.hotInletTemperature - hot.outletTemperature),
            .condensateFlow = core.condensateFlow / 3600,
            .hotEfficiency = hot.efficiency,
            .coldEfficiency = cold.efficiency,
            .limitTemperature = core.dewPoint,
            .exchangerMass = core.exchangerMass,
            .hotChannelVelocity = core.channelVelocity.hot,
            .coldChannelVelocity = core.channelVelocity.cold,
            .hotFaceVelocity = hot.faceVelocity,
            .coldFaceVelocity = cold.faceVelocity,
            .hotOutletPressureCorrected = inputs.hotStaticPressure - hot.scaledPressureLoss,
            .coldOutletPressureCorrected = inputs.coldStaticPressure - cold.scaledPressureLoss};
}

}  // namespace

PLATE_RESULTS CALC_PLATE_EXCHANGER(const TECH_ROW& row, const PLATE_INPUTS& inputs) {
    CASE_RECORD plateCase = BUILD_CASE_RECORD(row.modelKey, inputs);
    // Must come before stackPlates, which divides the pack length by the module count.
    STORE_MODULE_COUNT(plateCase, row.maxModuleLength);
    const PlatePack pack = stackPlates(row, plateCase);
    // RatedCase refers to `row` and `plateCase` without copying them, so both must outlive it. The
    // case must not change from here on either, or it would no longer match the rating.
    const RatedCase rated{row, plateCase, {inputs.hotFlow, inputs.coldFlow}, ratePack(row, pack, plateCase)};
    return WRITE_PLATE_RESULTS(inputs, coreResultsOf(rated, pack, inputs));
}

}  // namespace quendo
