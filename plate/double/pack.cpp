// From a pack length to plate pairs, areas and velocities.
#include "plate/double/pack.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "plate/double/air.hpp"
#include "plate/edge_strips.hpp"

namespace quendo::double_series {
namespace {

// Turns a pack length into modules, plate pairs and areas, and then inlet flows into channel
// velocities. The modules are counted first, since their ends and the damper take length away from
// the plates. The resulting pack is what the stream calculation needs for its velocities.
constexpr Real moduleEndAllowance = 20;  // mm at each end of a module

Real moduleCountOf(const ModuleRule& rule, Real packLengthMm, Real damperHeight) {
    // Rounding to four decimals keeps a tiny binary remainder from raising the count by one
    // module.
    return CEIL((rule.countsDamperLength ? Extended(packLengthMm) : ROUND(packLengthMm - damperHeight, 4)) /
                rule.moduleLength);
}

/// The share of a channel that the spacers take.
Real blockedFractionOf(const Model& model) {
    // The rounded spacing decides: 6.8 mm counts as 7 and loses 0.225, while 6 mm loses 0.1.
    return model.hasLargePlates && ROUND(model.plateSpacing, 0) > 6 ? 0.225 : 0.1;
}

}  // namespace

Pack packOf(const Model& model, const ModuleRule& rule, Real packLength, Real damperHeight, bool doublesModules) {
    const Real packLengthMm = 1000 * packLength;
    const Real moduleCount = moduleCountOf(rule, packLengthMm, damperHeight) * (doublesModules ? 2 : 1);
    // A 2 m pack with two modules and no damper keeps 2 - 2 * 0.04 = 1.92 m. At 5 mm spacing a
    // pair takes 0.01026 m, so 187 pairs fit.
    const Real effectiveLength =
        packLengthMm / 1000 - moduleCount * 2 * moduleEndAllowance * 0.001 - damperHeight / 1000;
    const int platePairs = storeInt16(INT(effectiveLength / (2 * model.channelHeight + 2 * plateThickness)));
    // A negative remaining length ends here as well, before any area is derived from it.
    if (platePairs < 1) {
        throw CalculationFailure{damperHeight > 0 ? CODE_EXCHANGER_TOO_SMALL_FOR_DAMPER
                                                  : CODE_COMBINATION_NOT_AVAILABLE};
    }

    const EdgeStrips edges = edgeStripsOf(model.width);
    return {.damperHeight = damperHeight,
            .moduleCount = moduleCount,
            .effectiveLength = effectiveLength,
            .channelArea = (model.width - edges.flow) * platePairs * model.channelHeight,
            .freeFraction = 1 - blockedFractionOf(model),
            .transferArea = 2 * platePairs * square(model.width - edges.heat)};
}

// Adds back the module ends that packOf took off, so 1.92 m with two modules becomes 2 m again.
Extended faceLengthOf(const Pack& pack) {
    return pack.effectiveLength + pack.moduleCount * 2 * moduleEndAllowance / 1000;
}

Stream streamInto(const Pack& pack, Real flow, Real temperature, Real waterContent, Real pressure) {
    const Real density = CALC_DOUBLE_AIR_DENSITY(pressure, temperature);
    const Real volumeFlow = flow * flowReduction * 3600 / density;
    const Real velocity = volumeFlow / (pack.channelArea * 3600 * pack.freeFraction);
    return {.temperature = temperature,
            .relativeHumidity = CALC_DOUBLE_VAPOUR_PRESSURE(waterContent, pressure) /
                                CALC_DOUBLE_SATURATION_PRESSURE(temperature) * 100,
            .density = density,
            .volumeFlow = volumeFlow,
            .velocity = velocity,
            .massFlow = velocity * density * pack.freeFraction * pack.channelArea};
}

}  // namespace quendo::double_series
