// The calibration of the inline model for the standard construction with 1.5 mm wells and balanced flows.
#include "wheel/inline/corrections.hpp"

#include <span>

namespace quendo::wheel::inlined {
namespace {

/// Every rule that applies counts, for both streams.
struct CorrectionRule {
    WHEEL_MATERIAL_CODE material;
    Band faceVelocity;     // m/s
    Band waterDifference;  // kg/kg
    Efficiencies deduction;
    Real lossFactor = 1;
};

/// By the velocity of the exhaust air.
constexpr CorrectionRule warmRules[] = {
    {MATERIAL_SORPTION_MS_PLUS, above(1).below(5.5), above(0.006_s).below(0.0095_s), {0.02_s}},
    {MATERIAL_SORPTION_MS_PLUS, above(2).below(3.5), upTo(0.006_s), {0.01_s}},
    {MATERIAL_SORPTION_MS_PLUS, above(2).below(3.5), from(0.0095_s).below(0.014_s), {0.03_s}},
    {MATERIAL_HYBRID_K, above(1).below(5.5), above(0.006_s).below(0.0095_s), {0.037_s}},
    {MATERIAL_HYBRID_K, from(3.5).below(5.5), above(0.006_s).below(0.0095_s), {0, 0.007_s}},
    {MATERIAL_HYBRID_K, above(2).below(3.5), upTo(0.006_s), {0.01_s}},
    {MATERIAL_HYBRID_K, above(2).below(3.5), from(0.0095_s).below(0.014_s), {0.045_s}},
};

/// By the velocity of the supply air.
constexpr CorrectionRule coldRules[] = {
    {MATERIAL_SORPTION_MS_PLUS, above(1).upTo(2), below(0.006_s), {0.01_s}},
    {MATERIAL_HYBRID_K, above(1).below(2), below(0.006_s), {0.02_s}},
    {MATERIAL_HYBRID_K, from(2).below(3.5), from(0.007_s), {0.01_s}},
    {MATERIAL_PLAIN_A, above(1).upTo(2), below(0.006_s), {0.033_s}},
    {MATERIAL_PLAIN_A, above(3.5).upTo(5.5), below(0.006_s), {}, 1.025_s},
};

/// A deduction takes an efficiency down to 0 at most: a wheel that exchanges nothing cannot exchange less. A water
/// deduction is scaled by the exhaust flow over this stream's, so that the supply air takes up as many kg/s less as the
/// exhaust air gives off.
void applyRule(const CorrectionRule& rule, Extended exhaustOverStreamFlow, DryStream& stream,
               Efficiencies& efficiencies) {
    efficiencies.temperature = GET_LARGER(efficiencies.temperature - rule.deduction.temperature, 0);
    efficiencies.waterContent =
        GET_LARGER(efficiencies.waterContent - rule.deduction.waterContent * exhaustOverStreamFlow, 0);
    stream.pressureLoss *= rule.lossFactor;
}

}  // namespace

void applyCorrections(const WHEEL_CASE_RECORD& record, Real waterDifference, Sides<DryStream>& streams,
                      Sides<Efficiencies>& efficiencies) {
    const auto& [exhaust, supply] = record.inlets;
    const bool isBalanced =
        0.95_s * supply.volumeFlow < exhaust.volumeFlow && exhaust.volumeFlow < 1.05_s * supply.volumeFlow;
    if (record.construction != CONSTRUCTION_INLINE_STANDARD || !narrowWell.contains(record.wellHeight) || !isBalanced) {
        return;
    }

    using Rules = std::span<const CorrectionRule>;
    const bool isWarm = ABS(supply.temperature + exhaust.temperature) / 2 >= 20;
    const Real faceVelocity = (isWarm ? streams.exhaust : streams.supply).faceVelocity;
    for (const CorrectionRule& rule : isWarm ? Rules(warmRules) : Rules(coldRules)) {
        if (rule.material == record.material && rule.faceVelocity.contains(faceVelocity) &&
            rule.waterDifference.contains(waterDifference)) {
            applyRule(rule, 1, streams.exhaust, efficiencies.exhaust);
            applyRule(rule, streams.exhaust.massFlow / Extended(streams.supply.massFlow), streams.supply,
                      efficiencies.supply);
        }
    }
}

}  // namespace quendo::wheel::inlined
