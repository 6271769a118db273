// Above 10.3 g/kg the iteration overrates condensation. Calibration fits then lower the efficiency towards the dry one.
#include "plate/double/condensation_limit.hpp"

#include "frame/maths.hpp"
#include "plate/correlations/saturated_air.hpp"
#include "plate/double/air.hpp"

namespace quendo::double_series {
namespace {

/// The model that was measured by itself.
bool hasOwnLimit(const Model& model) { return model.plateSize == 600 && model.spacingCode == 40; }

/// `excessWater` is what the hot air holds above saturation at the cold inlet, kg/kg.
Real ownLimitOf(Real dryEfficiency, Real excessWater) {
    const Real ceiling = 13.06 - 1944.7 * excessWater + 83716 * square(excessWater);
    const Real steepness = -0.0131 + 16.46 * excessWater + 5250 * square(excessWater);
    return ceiling * (1 - EXP(-steepness * dryEfficiency));
}

Real commonLimitOf(const Model& model, const HeatExchange& wet, Real dryEfficiency) {
    const Extended dryPercent = 100 * dryEfficiency;
    const Real fullDeduction =
        dryEfficiency > 0.775 ? 7 : 38.637676 - 0.22801807 * dryPercent - 84162.756 / square(dryPercent);
    const Real waterContent = wet.inlets.hot.waterContent;
    const Real share = waterContent > 0.0127 ? 1 : 1000 * waterContent * 0.41666667 - 4.2916667;
    const Real limit = wet.efficiency.cold - share * fullDeduction / 100;
    return model.plateSize == 700 && model.spacingCode == 25 ? Real(limit - 0.008) : limit;
}

/// The temperature of saturated air; below the standard atmosphere the fit takes the pressure into account.
Real outletTemperatureOf(Real enthalpy, Real pressure) {
    const Real tenKilopascals = pressure / 10000;
    if (enthalpy < hotAirEnthalpy && tenKilopascals < 10.1325) {
        return (-7.922198 + 0.3534645 * enthalpy + 0.4498953 * tenKilopascals) /
               (1 + 0.00482834 * enthalpy - 0.04260213 * tenKilopascals);
    }
    return saturatedTemperatureOf(enthalpy);
}

/// The dry run at a given cold efficiency, with the humid hot air cooled along saturation to supply that heat.
HeatExchange withColdEfficiency(const OperatingPoint& point, const HeatExchange& dry, const MoistAir& hotInlet,
                                Real coldEfficiency) {
    const auto& [hot, cold] = point.streams;
    const Extended span = hot.temperature - cold.temperature;
    const Real coldOutlet = cold.temperature + coldEfficiency * span;
    const Real heatFlow =
        dry.channelAir.cold.properties.heatCapacity * cold.massFlow * (coldOutlet - cold.temperature) / 1000;
    const Real heatAboveDewPoint =
        dry.channelAir.hot.properties.heatCapacity * hot.massFlow * (hot.temperature - hotInlet.dewPoint) / 1000;
    const Real outletEnthalpy =
        CALC_DOUBLE_ENTHALPY(hotInlet.dewPoint, saturatedWaterContent(hotInlet.dewPoint, point.pressure)) -
        (heatFlow - heatAboveDewPoint) / hot.massFlow;
    const Real hotOutlet = outletTemperatureOf(outletEnthalpy, point.pressure);

    HeatExchange limited = dry;
    limited.inlets.hot = hotInlet;
    limited.efficiency = {(hot.temperature - hotOutlet) / span, coldEfficiency};
    limited.balance = heatBalanceOf(point, limited.inlets, {hotOutlet, coldOutlet});
    return limited;
}

}  // namespace

HeatExchange limitedHeatExchange(const NusseltTerms& surface, const OperatingPoint& point,
                                 Real startingFilmTemperature) {
    const Real humidity = point.streams.hot.relativeHumidity;
    const MoistAir hotInlet = moistAirAt(point.streams.hot.temperature, humidity, point.pressure);
    if (1000 * hotInlet.waterContent <= 10.3) {
        return settleHeatExchange(surface, point, humidity, startingFilmTemperature);
    }

    // The limits were fitted to this wet run as it ends once its cold outlet has settled, even with a lagging factor.
    const HeatExchange wet = settleHeatExchange(surface, point, humidity, startingFilmTemperature, FactorRule::mayLag);
    const auto settled = [&](const HeatExchange& exchange) {
        return exchange.hasLaggingFactor ? settleHeatExchange(surface, point, humidity, startingFilmTemperature)
                                         : exchange;
    };
    if (wet.balance.condensateFlow == 0) return settled(wet);

    const Model& model = surface.model;
    const HeatExchange dry = settleHeatExchange(surface, point, 0, wet.filmTemperature);
    const Real dryEfficiency = dry.efficiency.cold;
    const Real excessWater =
        hotInlet.waterContent - saturatedWaterContent(point.streams.cold.temperature, point.pressure);
    const Real limit = GET_LARGER(
        hasOwnLimit(model) ? ownLimitOf(dryEfficiency, excessWater) : commonLimitOf(model, wet, dryEfficiency),
        dryEfficiency);
    const bool limitApplies = dryEfficiency > 0.58 || (hasOwnLimit(model) && excessWater > 0.005);
    if (limitApplies && wet.efficiency.cold > limit) return withColdEfficiency(point, dry, hotInlet, limit);

    // The wet result stands. Only supersaturated air depends on the film it starts from, and takes the dry run's.
    const bool isSupersaturated = hotInlet.dewPoint > hotInlet.temperature;
    return isSupersaturated ? settleHeatExchange(surface, point, humidity, dry.filmTemperature) : settled(wet);
}

}  // namespace quendo::double_series
