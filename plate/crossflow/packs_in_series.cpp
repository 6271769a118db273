// The effectiveness method, iterated over the air's properties and over the heat of condensation.
#include "plate/crossflow/packs_in_series.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "plate/correction.hpp"
#include "plate/correlations/effectiveness.hpp"

namespace quendo::crossflow {
namespace {

// Finds the outlets of one, two and three equal packs, whose heat transfer depends on the very
// outlets sought and is therefore iterated. ratePacksInSeries settles the counts in rising order
// without condensation until a hot outlet falls below the dew point; that count and the larger
// ones are settled wet. A pass evaluates a single pack at mean temperatures, extends its
// effectiveness to the series and derives new outlets. The passes share one PacksInSeries, whose
// lastTransfer each update overwrites, and the wet counts hand on one condensation factor.
constexpr int maxPasses = 200;

/// The ratio by which condensation raises the hot air's capacity rate.
struct Condensation {
    Real factor = 1;
    Real previousFactor = 1;

    // Moves a tenth of the way from previousFactor, not from factor, so the caller must first
    // store the current factor there. From 1 towards a ratio of 2 it gives 1.1.
    void relaxTowards(Real ratio) { factor = previousFactor * 0.9 + ratio * 0.1; }
};

ChannelAir meanAirOf(const Stream& stream, Real outletTemperature, Real flowFactor, Real airPressure) {
    const Real mean = (stream.temperature + outletTemperature) / 2;
    // The inlet velocity follows the absolute temperature: air cooled from 80 to 40 °C has a mean
    // of 60 °C and keeps about 94 % of it.
    return {.density = dryAirDensityOf(mean, airPressure),
            .velocity = (zeroCelsius + mean) * stream.velocity * flowFactor / (zeroCelsius + stream.temperature),
            .properties = CALC_AIR_PROPERTIES(mean)};
}

Real coefficientOf(const Stream& stream, const ChannelAir& air) {
    return APPLY_FIN_EFFICIENCY(CALC_HEAT_TRANSFER_COEFFICIENT(stream.surface, air), stream.fins);
}

// The condensation factor acts twice on the hot side, through the velocity and so the coefficient,
// and through the capacity rate. The cold side is left at 1.
Transfer transferAt(const Exchanger& exchanger, const HotAndCold<>& outlet, Real condensationFactor) {
    const auto& [hot, cold] = exchanger.stream;
    const HotAndCold<ChannelAir> air{meanAirOf(hot, outlet.hot, condensationFactor, exchanger.airPressure),
                                     meanAirOf(cold, outlet.cold, 1, exchanger.airPressure)};
    const HotAndCold<> coefficient{coefficientOf(hot, air.hot), coefficientOf(cold, air.cold)};
    const HotAndCold<> capacityRate{air.hot.properties.heatCapacity * hot.massFlow * condensationFactor,
                                    air.cold.properties.heatCapacity * cold.massFlow};
    const Extended conductance = exchanger.transferArea * overallCoefficientOf(coefficient.hot, coefficient.cold);
    const HotAndCold<> transferUnits{conductance / capacityRate.hot, conductance / capacityRate.cold};
    const HotAndCold<> effectiveness = CALC_CROSSFLOW_EFFECTIVENESS(transferUnits).effectiveness;
    return {air, coefficient, capacityRate, transferUnits,
            reducedEfficiencies(effectiveness, exchanger.correctionReduction)};
}

/// Brings the heat transfer up to the present estimate of the outlets of `packs` packs.
void updateTransfer(const Exchanger& exchanger, int packs, Real condensationFactor, PacksInSeries& series) {
    series.lastTransfer = transferAt(exchanger, series.outletTemperature[packs - 1], condensationFactor);
    const HotAndCold<ChannelAir>& air = series.lastTransfer.air;
    // The factor stands for air that does not really flow, so it is divided out before the
    // velocity is kept for the pressure losses.
    series.channelVelocity[packs - 1] = {air.hot.velocity / condensationFactor, air.cold.velocity};
}

/// Each stream's effectiveness over equal packs in overall counter flow, mixed between them (Kays and London).
HotAndCold<> seriesEffectivenessOf(const Transfer& transfer, int packs) {
    const HotAndCold<>& units = transfer.transferUnits;
    // With nearly equal capacity rates the general formula below tends to 0 / 0, so its limit is
    // used. Two packs of 0.6 each give 1.2 / 1.6 = 0.75.
    if (ABS(units.cold / units.hot - 1) < 0.001) {
        const Real single = transfer.effectiveness.hot;
        const Real balanced = packs * single / (single * (packs - 1) + 1);
        return {balanced, balanced};
    }
    // Transfer units are inverse to capacity rates, so the stream with more units has the smaller
    // rate.
    const bool isColdSmaller = units.hot <= units.cold;
    const Real capacityRatio = isColdSmaller ? units.hot / units.cold : units.cold / units.hot;
    const Real single = isColdSmaller ? transfer.effectiveness.cold : transfer.effectiveness.hot;
    // A single effectiveness of 0.6 at a capacity ratio of 0.5 grows by 1.75 per pack. Two packs
    // give 3.0625, hence about 0.805 for the smaller stream and 0.402 for the larger. The single
    // value must stay below 1.
    const Real growth = wholePower((1 - single * capacityRatio) / (1 - single), packs);
    const Real ofSmaller = 1 - (1 - capacityRatio) / (growth - capacityRatio);
    const Real ofLarger = ofSmaller * capacityRatio;
    return isColdSmaller ? HotAndCold<>{ofLarger, ofSmaller} : HotAndCold<>{ofSmaller, ofLarger};
}

HotAndCold<> outletsOf(const Exchanger& exchanger, const Transfer& transfer, int packs, Extended retained) {
    const auto& [hot, cold] = exchanger.stream;
    const HotAndCold<> effectiveness = seriesEffectivenessOf(transfer, packs);
    const Extended difference = (hot.temperature - cold.temperature) * retained;
    return {hot.temperature - effectiveness.hot * difference, cold.temperature + effectiveness.cold * difference};
}

/// Settles the outlets without condensation. It gives up, with false, once the hot one falls below the dew point.
bool settleDry(const Exchanger& exchanger, int packs, PacksInSeries& series) {
    HotAndCold<>& outlet = series.outletTemperature[packs - 1];
    Real previousChange = 0;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        // From two packs on, the first pass reuses the transfer that the count before left behind,
        // so the outlet estimate for this count does not enter it.
        const bool startsFromFewerPacks = pass == 1 && packs > 1;
        if (!startsFromFewerPacks) updateTransfer(exchanger, packs, 1, series);
        const HotAndCold<> next = outletsOf(exchanger, series.lastTransfer, packs, 1);
        const Real change = ABS(outlet.hot - next.hot);
        // Stored before the dew point test, so that settleWet starts from this hot outlet. The
        // cold one keeps its earlier value.
        outlet.hot = next.hot;
        if (next.hot < exchanger.stream.hot.dewPoint) return false;
        outlet.cold = next.cold;
        // Ends at the third pass at the earliest, either when the hot outlet moves by less than
        // 0.01 K or when it moves by the same amount twice running, as in a steady oscillation.
        if (pass >= 3 && !(ABS(change - previousChange) >= 1e-08 && change >= 0.01)) return true;
        previousChange = change;
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

/// The whole over the sensible heat of cooling the hot air to a temperature and a water content.
Real heatRatioOf(const Stream& hot, Real temperature, Real waterContent) {
    // A total drop of 30 kJ/kg with 20 of it sensible gives 1.5. With the inlet's own water
    // content the ratio is 1. The temperature must differ from the inlet's, or the divisor is
    // zero.
    return (hot.enthalpy - CALC_ENTHALPY(temperature, waterContent)) /
           (hot.enthalpy - CALC_ENTHALPY(temperature, hot.waterContent));
}

/// Settles the outlets and the condensation factor, the latter to 1 %.
void settleWet(const Exchanger& exchanger, int packs, Condensation& condensation, PacksInSeries& series) {
    const Stream& hot = exchanger.stream.hot;
    HotAndCold<>& outlet = series.outletTemperature[packs - 1];
    for (int pass = 1; pass <= maxPasses; ++pass) {
        updateTransfer(exchanger, packs, condensation.factor, series);
        outlet = outletsOf(exchanger, series.lastTransfer, packs, 1 - 0.01 * exchanger.correctionReduction);
        // Tested after the outlets are renewed, so those returned belong to the factor just
        // compared.
        if (ABS(condensation.previousFactor / condensation.factor - 1) <= 0.01) return;

        const Real saturated = waterContentAtVapour(CALC_SATURATION_PRESSURE_BAR(outlet.hot), exchanger.airPressure);
        // Saturation is taken before this cap. For an outlet above the dew point it exceeds the
        // inlet's water content, the smaller value below is then the inlet's, and the ratio falls
        // back to 1.
        outlet.hot = GET_SMALLER(outlet.hot, hot.dewPoint);
        condensation.previousFactor = condensation.factor;
        condensation.relaxTowards(heatRatioOf(hot, outlet.hot, GET_SMALLER(saturated, hot.waterContent)));
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

}  // namespace

PacksInSeries ratePacksInSeries(const Exchanger& exchanger, const ByPackCount& estimates) {
    const auto& [hot, cold] = exchanger.stream;
    PacksInSeries series{.outletTemperature = estimates};
    series.outletTemperature.front().hot = (hot.temperature + cold.temperature) / 2;

    // A failed dry attempt does not raise the count, so the wet loop begins with the very count
    // that failed.
    int packs = 1;
    while (packs <= maxPacks && settleDry(exchanger, packs, series)) ++packs;

    // What condenses in some packs does so in more. The first guess cools the hot air to the state of the cold.
    Condensation condensation;
    condensation.relaxTowards(heatRatioOf(hot, cold.temperature, cold.waterContent));
    for (; packs <= maxPacks; ++packs) {
        settleWet(exchanger, packs, condensation, series);
        // The count before ended with two nearly equal factors, which would end the next one at
        // its first test. With a factor of 1.3, the value 1.01 forces further passes.
        condensation.previousFactor = 1.01;
    }
    return series;
}

}  // namespace quendo::crossflow
