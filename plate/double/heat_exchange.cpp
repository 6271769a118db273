// The iteration over mean temperatures and condensation. Condensation counts as a higher capacity rate of the hot air.
#include "plate/double/heat_exchange.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "frame/soundness.hpp"
#include "plate/correction.hpp"
#include "plate/correlations/heat_transfer.hpp"
#include "plate/double/effectiveness.hpp"

namespace quendo::double_series {
namespace {

constexpr int leastIterations = 5;
constexpr int mostIterations = 400;
constexpr Real firstColdOutlet = 200;     // °C
constexpr Real waterHeatCapacity = 4190;  // J/(kg K)

/// How near the condensation factor must be to the ratio that it relaxes to, as a share of the factor.
constexpr Real factorTolerance = 0.02;

ChannelAir channelAirOf(const Stream& stream, Real outletTemperature, Real pressure) {
    const Real meanTemperature = (stream.temperature + outletTemperature) / 2;
    return {.density = CALC_DOUBLE_AIR_DENSITY(pressure, meanTemperature),
            .velocity = (zeroCelsius + meanTemperature) * stream.velocity / (zeroCelsius + stream.temperature),
            .properties = CALC_DOUBLE_AIR_PROPERTIES(meanTemperature)};
}

/// W/(m² K).
Real transferCoefficientOf(const NusseltTerms& surface, const ChannelAir& air) {
    const Real diameter = surface.model.hydraulicDiameter;
    const Real nusselt =
        CALC_DOUBLE_NUSSELT_NUMBER(CALC_REYNOLDS_NUMBER(air, diameter), CALC_PRANDTL_NUMBER(air.properties), surface);
    return nusselt * air.properties.conductivity / diameter;
}

/// The condensation factor raises both the capacity rate of the hot air and the velocity that its coefficient sees.
SeriesOutlets outletsOf(const NusseltTerms& surface, const OperatingPoint& point, HotAndCold<ChannelAir> air,
                        Real condensationFactor) {
    const auto& [hot, cold] = point.streams;
    air.hot.velocity *= condensationFactor;
    const Extended conductance =
        overallCoefficientOf(transferCoefficientOf(surface, air.hot), transferCoefficientOf(surface, air.cold)) *
        point.transferArea;
    const Real hotCapacity = air.hot.properties.heatCapacity * hot.massFlow * condensationFactor;
    const Real coldCapacity = air.cold.properties.heatCapacity * cold.massFlow;

    const HotAndCold<> stage = reducedEfficiencies(
        CALC_DOUBLE_CROSSFLOW_EFFECTIVENESS({conductance / hotCapacity, conductance / coldCapacity}),
        fittedReductionOf(point.correctionPercent));
    Real capacityRatio = stage.cold >= stage.hot ? coldCapacity / hotCapacity : hotCapacity / coldCapacity;
    if (ABS(capacityRatio - 1) < 0.001) capacityRatio = 1;
    return CALC_SERIES_EFFECTIVENESS(point.exchangerCount, stage, {hot.temperature, cold.temperature}, capacityRatio);
}

/// The heat given off, that of the condensate included, as a share of the heat taken up: 100 % when balanced, less
/// when either is larger.
Real balancePercentOf(const HeatBalance& balance, Real condensateTemperature) {
    const Real condensateHeat = waterHeatCapacity * balance.condensateFlow * condensateTemperature / 1000;
    const auto& [givenOff, takenUp] = balance.heatFlow;
    return 100 - 100 * ABS(condensateHeat + givenOff - takenUp) / takenUp;
}

/// Whether the heat given off lies within the balance's allowance of the heat taken up: enough for the iteration to
/// end on while the factor lags.
bool isNearlyBalanced(const HeatBalance& balance) {
    const auto& [givenOff, takenUp] = balance.heatFlow;
    return ABS(givenOff - takenUp) < crossflowBalance * ABS(takenUp);
}

}  // namespace

HeatBalance heatBalanceOf(const OperatingPoint& point, const HotAndCold<MoistAir>& inlets,
                          const HotAndCold<>& outletTemperature) {
    const Real vapourPressure =
        GET_SMALLER(inlets.hot.vapourPressure, CALC_DOUBLE_SATURATION_PRESSURE(outletTemperature.hot));
    const Real hotWaterContent = CALC_DOUBLE_HUMIDITY_RATIO(vapourPressure, point.pressure);
    const Real hotEnthalpy = CALC_DOUBLE_ENTHALPY(outletTemperature.hot, hotWaterContent);
    const Real coldEnthalpy = CALC_DOUBLE_ENTHALPY(outletTemperature.cold, inlets.cold.waterContent);
    return {.outletTemperature = outletTemperature,
            .hotOutletWaterContent = hotWaterContent,
            .heatFlow = {(inlets.hot.enthalpy - hotEnthalpy) * point.streams.hot.massFlow,
                         (coldEnthalpy - inlets.cold.enthalpy) * point.streams.cold.massFlow},
            .condensateFlow = (inlets.hot.waterContent - hotWaterContent) * point.streams.hot.massFlow};
}

HeatExchange settleHeatExchange(const NusseltTerms& surface, const OperatingPoint& point, Real hotRelativeHumidity,
                                Real startingFilmTemperature, FactorRule rule) {
    const auto& [hot, cold] = point.streams;
    const HotAndCold<MoistAir> inlets = {moistAirAt(hot.temperature, hotRelativeHumidity, point.pressure),
                                         moistAirAt(cold.temperature, cold.relativeHumidity, point.pressure)};
    SeriesOutlets outlets = {.temperature = {hot.temperature, firstColdOutlet},
                             .filmTemperature = startingFilmTemperature};
    Real condensationFactor = 1;
    bool hasSettledOnce = false;  // the cold outlet, while the factor had not
    for (int iteration = 1;; ++iteration) {
        const HotAndCold<> previous = outlets.temperature;
        bool isFactorSettled = true;
        if (inlets.hot.dewPoint > previous.hot) {
            const Real totalOverSensible =
                1 / CALC_SENSIBLE_HEAT_RATIO(inlets.hot, previous.hot, outlets.filmTemperature, point.pressure);
            isFactorSettled = ABS(totalOverSensible - condensationFactor) <= factorTolerance * condensationFactor;
            condensationFactor = 0.99 * condensationFactor + 0.01 * totalOverSensible;
        }
        const HotAndCold<ChannelAir> air = {channelAirOf(hot, previous.hot, point.pressure),
                                            channelAirOf(cold, previous.cold, point.pressure)};
        outlets = outletsOf(surface, point, air, condensationFactor);
        if (iteration < leastIterations) continue;

        const HeatBalance balance =
            heatBalanceOf(point, inlets, {outlets.temperature.hot, (outlets.temperature.cold + previous.cold) / 2});
        const bool isLost = isNan(previous.hot) && isNan(previous.cold);  // no further iteration would change that
        const bool isCapped = iteration == mostIterations;
        const bool isOutletSettled = ABS(previous.cold - outlets.temperature.cold) < 0.001;
        const Real percent = balancePercentOf(balance, outlets.condensateTemperature);
        // Near a cold efficiency of 1 the cold outlet hardly moves while the factor still does. A settled outlet ends
        // the iteration when the factor has settled too, or the first time that it settles with the heat balanced
        // well enough. The last iteration stands where its factor has settled or its heat is balanced well enough,
        // settled outlet or not; otherwise it stands only where the factor may lag.
        const bool isSound = isLost || (percent > 99 && percent < 101) ||
                             (isOutletSettled && (isFactorSettled || (!hasSettledOnce && isNearlyBalanced(balance)))) ||
                             (isCapped && (isFactorSettled || isNearlyBalanced(balance)));
        const bool mayStop = rule == FactorRule::mayLag && (isOutletSettled || isCapped);
        if (isCapped && !isSound && !mayStop) throw CalculationFailure{CODE_INTERNAL_ERROR};
        if (isSound || mayStop) {
            return {inlets, outlets.efficiency, balance, air, outlets.filmTemperature, !isSound};
        }
        hasSettledOnce = hasSettledOnce || isOutletSettled;
    }
}

}  // namespace quendo::double_series
