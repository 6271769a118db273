// The limits on condensing packs and on balanced counter-flow packs.
#include "plate/efficiency_limits.hpp"

#include <optional>

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/number_text.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "plate/correlations/growth_curve.hpp"
#include "plate/correlations/saturated_air.hpp"

namespace quendo {
namespace {

// Lowers rated efficiencies in two cases: packs that condense, and counter-flow packs with about
// equal flows. Each limit first tests whether it applies and otherwise hands the performance back
// unchanged. For a condensing pack, withSaturatedOutlet works out the hot efficiency and the
// condensate anew from the cold efficiency it is given. Vapour pressures are in bar here, while
// the air pressure of the case is in Pa.
std::string_view GET_SPACING_TEXT(std::string_view modelKey) {
    return contains(modelKey, "/") ? PARSE(modelKey, "/", 2) : modelKey;
}

/// bar
Real hotVapourPressureOf(const CASE_RECORD& plateCase) {
    const PlateInlet& hot = plateCase.inlet.hot;
    return CALC_SATURATION_PRESSURE_BAR(hot.temperature) * hot.relativeHumidity / 100;
}

Real waterContentIn(const CASE_RECORD& plateCase, Real vapourPressure) {
    return waterContentAtVapour(vapourPressure, plateCase.inletAirPressure / pascalsPerBar);
}

/// The performance at a cold efficiency, when the hot air gives off that heat and leaves saturated.
Performance withSaturatedOutlet(const RatedCase& rated, Real coldEfficiency) {
    const PackRating& rating = rated.rating;
    const Real hotInlet = rated.plateCase.inlet.hot.temperature;
    const Real difference = hotInlet - rated.plateCase.inlet.cold.temperature;
    const Real heatFlow = difference * coldEfficiency * rating.coldCapacityRate / 1000;  // kW

    // The hot air is cooled in two steps: dry down to its dew point, then along saturation with
    // the heat that is left. The enthalpy at the dew point, less that rest per kg of hot air,
    // fixes the outlet.
    const Real dewPoint = fittedDewPointOf(pascalsPerBar * hotVapourPressureOf(rated.plateCase));
    const Real dewWater = waterContentIn(rated.plateCase, CALC_SATURATION_PRESSURE_BAR(dewPoint));
    const Real heatToDewPoint = rating.hotHeatCapacity * rated.massFlow.hot * (hotInlet - dewPoint) / 1000;
    const Real enthalpy = CALC_ENTHALPY(dewPoint, dewWater) - (heatFlow - heatToDewPoint) / rated.massFlow.hot;
    const Real outlet = saturatedTemperatureOf(enthalpy);
    // Solves enthalpy = 1.005 t + x (2500 + 1.86 t), in kJ/kg, for the water content x.
    const Real outletWater = (enthalpy - 1.005 * outlet) / (1.86 * outlet + 2500);
    return {.efficiency = {(hotInlet - outlet) / difference, coldEfficiency},
            .condensateFlow = 3600 * rating.hotMassFlow * (rating.inletWaterContent.hot - outletWater)};
}

/// The percentage points by which the models overrate the gain from condensation.
Extended excessGainOf(const TECH_ROW& row, Real hotWaterContent, Real dryEfficiency) {
    struct HumidityWeight {
        Real perGram, offset;
        Real full;  // above 12.7 g/kg
    };
    constexpr HumidityWeight usual = {0.41666667, 4.29166667, 1};
    constexpr HumidityWeight seriesM = {0.45833333, 4.72083333, 1.1};
    const HumidityWeight& line = row.modelKey.starts_with('M') ? seriesM : usual;
    // The line is 0 at 10.3 g/kg and reaches `full` at 12.7 g/kg, so 11.5 g/kg weighs half of
    // `full`. Below 10.3 it would turn negative, which the same bound in isVeryHumid prevents.
    const Real weight =
        hotWaterContent > 0.0127 ? line.full : Real(hotWaterContent * line.perGram * 1000 - line.offset);
    // The fit climbs from about 0 at a dry efficiency of 0.58, where limitCondensationGain begins,
    // to about 4 at 0.66.
    const Real points =
        dryEfficiency > 0.66 ? 4 : 327.2617 - 332.31195 * dryEfficiency - 45.272966 / square(dryEfficiency);
    return weight * points;
}

/// What a balanced counter-flow pack loses, by its plate spacing.
struct CounterflowDerating {
    int spacing;                     // tenths of a millimetre
    std::optional<Real> wet;         // efficiency; without one the pack stays as it is rated
    std::optional<GrowthCurve> dry;  // percentage points over the channel velocity; likewise
};
constexpr GrowthCurve narrowDerating = {-19.000675, -14.994566, 2228.6452, 14.525572};
constexpr GrowthCurve wideDerating = {-9.0160768, -5.9068241, 121865.18, 10.105421};
constexpr CounterflowDerating counterflowDeratings[] = {
    {15, 0.05, narrowDerating},        //
    {17, 0.05, narrowDerating},        //
    {19, 0.025, narrowDerating},       //
    {24, std::nullopt, wideDerating},  //
    {30, std::nullopt, std::nullopt},
};
// Stands for a spacing without a row. Its `wet` of 0 is a value, unlike nullopt, so a condensing
// pack still goes through withSaturatedOutlet, at an unchanged cold efficiency.
constexpr CounterflowDerating otherSpacings = {0, 0, GrowthCurve{0, 0, 1, 0}};

}  // namespace

bool isVeryHumid(const CASE_RECORD& plateCase) {
    const Real hotWater = waterContentIn(plateCase, hotVapourPressureOf(plateCase));
    const Real coldestWater = waterContentIn(plateCase, CALC_SATURATION_PRESSURE_BAR(plateCase.inlet.cold.temperature));
    const Real condensable = hotWater - coldestWater;
    return hotWater > 0.0103 && condensable > 0.005;
}

Performance limitCondensationGain(const RatedCase& rated, const Performance& performance, Real dryEfficiency) {
    if (!(dryEfficiency > 0.58)) return performance;
    const Real hotWater = waterContentIn(rated.plateCase, hotVapourPressureOf(rated.plateCase));
    const Real lowered = performance.efficiency.cold - excessGainOf(rated.row, hotWater, dryEfficiency) / 100;
    // The dry efficiency is the floor. Outside the M series, at 13 g/kg and a dry 0.70, a cold
    // efficiency of 0.75 becomes 0.71, but 0.72 stops at 0.70.
    const Real target = GET_LARGER(lowered, dryEfficiency);
    if (performance.efficiency.cold <= target) return performance;

    Performance limited = withSaturatedOutlet(rated, target);
    // This comes off the cold figure alone; the hot efficiency and the condensate stay those of
    // `target`.
    if (plateSizeOf(rated.row) == 1000 && GET_SPACING_TEXT(rated.row.modelKey) == "3.3") {
        limited.efficiency.cold -= 0.018;
    }
    return limited;
}

Performance derateBalancedCounterflow(const RatedCase& rated, const Performance& performance) {
    const Extended flowRatio = rated.massFlow.hot / rated.massFlow.cold;
    if (!(flowRatio >= 0.95 && flowRatio <= 1.05)) return performance;

    // Characters 7 to 9 of the key hold the spacing in mm: "2.4" becomes 24, the unit of the
    // table.
    const int spacing = storeInt16(10 * VAL(MID(rated.row.modelKey, 7, 3)));
    const CounterflowDerating* listed = findRowBy(counterflowDeratings, &CounterflowDerating::spacing, spacing);
    const CounterflowDerating& derating = listed ? *listed : otherSpacings;
    if (performance.condensateFlow != 0) {
        return derating.wet ? withSaturatedOutlet(rated, performance.efficiency.cold - *derating.wet) : performance;
    }
    if (!derating.dry) return performance;
    const Real velocity = (rated.rating.channelVelocity.hot + rated.rating.channelVelocity.cold) / 2;
    // The curve gives percentage points, which are added, so a negative value lowers the
    // efficiency. Both streams then get this one figure, derived from the cold side.
    const Real efficiency = performance.efficiency.cold + (*derating.dry)(velocity) / 100;
    return {.efficiency = {efficiency, efficiency}, .condensateFlow = 0};
}

}  // namespace quendo
