// Finds the saturated hot outlet that gives off what the cold air takes up.
#include "plate/crossflow/condensate.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "frame/soundness.hpp"

namespace quendo::crossflow {
namespace {

struct Bounds {
    Real lower, upper;  // °C
};

struct SaturatedAir {
    Real temperature;   // °C
    Real waterContent;  // kg/kg dry air
    Real shortfall;     // of the heat that the hot air gives off, as a share of what the cold air takes up
};

/// kW
Real heatTakenUp(const Stream& stream, Real temperature, Real waterContent) {
    return (CALC_ENTHALPY(temperature, waterContent) - stream.enthalpy) * stream.massFlow / (stream.waterContent + 1);
}

/// Bisects from `start` until the heat flows agree to 1 % or the halvings are spent, and narrows the bounds.
SaturatedAir bisectHotOutlet(const Exchanger& exchanger, const HotAndCold<>& start, int maxHalvings, Bounds& bounds) {
    const auto& [hot, cold] = exchanger.stream;
    const Real coldHeat = heatTakenUp(cold, start.cold, cold.waterContent);
    Real temperature = start.hot;
    for (int halvings = 0;; ++halvings) {
        const Real waterContent =
            waterContentAtVapour(CALC_SATURATION_PRESSURE_BAR(temperature), exchanger.airPressure);
        const Real shortfall = (coldHeat + heatTakenUp(hot, temperature, waterContent)) / coldHeat;
        if (!(ABS(shortfall) >= 0.01) || halvings == maxHalvings) return {temperature, waterContent, shortfall};
        (shortfall < 0 ? bounds.lower : bounds.upper) = temperature;
        temperature = (bounds.lower + bounds.upper) / 2;
    }
}

/// The cold air's rise grows with the mean temperature difference, but never beyond the hot inlet.
Real rescaledColdOutlet(const Exchanger& exchanger, const HotAndCold<>& outlet, Real newHotOutlet) {
    constexpr int maxRetreats = 100;
    constexpr Real lastDigits = 1e-12;  // K; a weak cold stream is at the hot inlet before it is rescaled
    const Real hotInlet = exchanger.stream.hot.temperature;
    const Real coldInlet = exchanger.stream.cold.temperature;
    const Real oldDifference = (outlet.hot + hotInlet - (outlet.cold + coldInlet)) * 0.5;
    Real newDifference = (newHotOutlet + hotInlet - (outlet.cold + coldInlet)) * 0.5;
    for (int retreats = 0; retreats < maxRetreats; ++retreats) {
        const Real coldOutlet = coldInlet + (outlet.cold - coldInlet) * newDifference / oldDifference;
        if (!(coldOutlet > hotInlet + lastDigits)) return coldOutlet;
        newDifference = (oldDifference + newDifference) * 0.5;
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

/// The temperature at which the cold air has taken up `heatFlow`, kW.
Real coldOutletTaking(const Stream& cold, Real heatFlow) {
    return temperatureOfEnthalpy(cold.enthalpy + heatFlow * (cold.waterContent + 1) / cold.massFlow, cold.waterContent);
}

}  // namespace

BalancedOutlets balanceCondensation(const Exchanger& exchanger, const HotAndCold<>& outlet) {
    const Stream& hot = exchanger.stream.hot;
    if (!(outlet.hot <= hot.dewPoint)) return {outlet, 0};

    Bounds bounds{outlet.hot, hot.dewPoint};
    const SaturatedAir rough = bisectHotOutlet(exchanger, outlet, 5, bounds);
    const Real coldOutlet = rescaledColdOutlet(exchanger, outlet, rough.temperature);
    const SaturatedAir fine = bisectHotOutlet(exchanger, {outlet.hot, coldOutlet}, 10, bounds);
    BalancedOutlets balanced{{fine.temperature, coldOutlet},
                             3600 * hot.massFlow * (hot.waterContent - fine.waterContent)};

    // Within the 10 % that the fits allow, the outlets stand. Beyond that, or where the cold air would take up more
    // than the hot air holds above the cold inlet, the cold air takes up what the hot air gives off.
    const Stream& cold = exchanger.stream.cold;
    const Real givenOff = -heatTakenUp(hot, fine.temperature, fine.waterContent);
    const Real coldestWater =
        waterContentAtVapour(CALC_SATURATION_PRESSURE_BAR(cold.temperature), exchanger.airPressure);
    const Real held = -heatTakenUp(hot, cold.temperature, GET_SMALLER(coldestWater, hot.waterContent));
    const Real takenUp = heatTakenUp(cold, coldOutlet, cold.waterContent);
    if (ABS(fine.shortfall) > crossflowBalance || takenUp > held)
        balanced.coldOutletTakingHotHeat = coldOutletTaking(cold, givenOff);
    return balanced;
}

}  // namespace quendo::crossflow
