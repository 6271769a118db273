// The calibration of the detailed model: the percentage points that its efficiencies lose, by well height and velocity.
// Rules for cold air correct the supply stream, rules for warm air the exhaust stream. Every rule that applies counts.
#pragma once

#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {

struct CorrectionRule {
    Choice wellHeights;         // µm
    Band velocity;              // m/s in the channels
    Real temperaturePoints[3];  // a polynomial in the velocity, off the temperature efficiency
    Real waterPoints[3];        // likewise, off the water-content efficiency
    Band waterDifference;       // kg/kg, exhaust less supply
    Band waterEfficiency;
};

// ---- Plain wheels, cold air

constexpr CorrectionRule plainFoilRules[] = {
    {{1600, 1800}, below(1), {1.5}},
    {{1600, 1800}, from(1).below(3), {1.75, -0.25}},
    {{1600, 1800}, from(3), {1}},
};

constexpr CorrectionRule plainNarrowWellRules[] = {
    {{1600}, below(1.17), {1.4}},
    {{1600}, from(1.17).below(2.34), {2.2, -0.68376068}},
    {{1600}, from(2.34).below(3.51), {0.8, -0.085470085}},
    {{1600}, from(3.51), {0.5}},
    {{1600}, from(2.2).upTo(2.3), {0.1}},
    {{1800}, below(1.15), {0.4}},
    {{1800}, from(1.15).below(2.29), {0.19824561, 0.1754386}},
    {{1800}, from(2.29), {0.6}},
    {{1800}, below(0.82), {1}},
    {{1800}, from(0.82).below(1.15), {3.4848485, -3.030303}},
};

/// Without condensation.
constexpr CorrectionRule plainDryRules[] = {
    {{2000}, below(0.8), {1.2}},
    {{2000}, from(0.8).below(1.22), {1.3904762, -0.23809524}},
    {{2000}, from(1.22).below(1.62), {2.93, -1.5}},
    {{2000}, from(1.62).below(2.84), {1.1639344, -0.40983607}},
};

/// With condensation; those of the 1.4 mm well also without.
constexpr CorrectionRule plainWetRules[] = {
    {{1400}, anyValue, {2.82}},
    {{1400}, anyValue, {0.1}, {}, above(0.0062)},
    {{2000}, below(1.62), {4.1925926 - 0.74074074_d * 1.62}},
    {{2000}, from(1.62).upTo(4.32), {4.1925926, -0.74074074}},
    {{2000}, above(4.32), {4.1925926 - 0.74074074_d * 4.32}},
    {{2000}, below(0.8), {-1}},
    {{2000}, from(0.8).below(1.2), {-3, 2.5}},
    {{2200}, from(1.15).below(2.2), {-1.5333, 1.3333}},
    {{2200}, from(2.2), {1.4}},
};

/// With condensation in the 2.5 mm well, whose fit is no polynomial.
constexpr Real plainWet2500Points(Real velocity) {
    if (!from(0.54).below(3.26).contains(velocity)) return 0;
    return 4.662184 - 1.55332994 * velocity - 1.11571002 / square(velocity);
}

/// By the velocity of the supply air alone.
constexpr CorrectionRule plainSlowSupplyRules[] = {
    {{2200}, upTo(1), {1.4}},
    {{2200}, above(1).upTo(1.7), {-1.7, 6.1, -3}},
    {{2500}, upTo(1), {1.1}},
    {{2500}, above(1).upTo(1.1), {12.1, -11}},
};

// ---- Hybrid wheels

constexpr CorrectionRule hybridColdRules[] = {
    {{1800, 2000, 2200, 2500}, anyValue, {1.1}},
    {{1800, 2000, 2200, 2500}, anyValue, {}, {4.1}, anyValue, above(0.033)},
    {{1600}, below(1.68), {0.8}},
    {{1600}, from(1.68).below(2.08), {4.16, -2}},
    {{1600}, from(1.68).below(3.49), {}, {-0.78623566, 0.24115934, 0.13502267}, below(0.0062)},
    {{1600}, from(3.49), {}, {1.6}, below(0.0062)},
};

constexpr CorrectionRule hybridWarmRules[] = {
    {{1800, 2000, 2200, 2500}, anyValue, {1.8}},
    {{1800, 2000, 2200, 2500}, anyValue, {}, {4.6}, anyValue, above(0.037)},
    {{1600}, upTo(1.88), {1}},
    {{1600}, above(1.88).below(2.47), {4.1864407, -1.6949153}},
    {{1600}, anyValue, {0.7}, {}, above(0.011)},
};

// ---- Sorption wheels

constexpr CorrectionRule sorptionColdRules[] = {
    {{2000}, below(1.17), {0.6}},
    {{2000}, from(1.17).below(2.34), {1.2, -0.51282051}},
};

constexpr CorrectionRule coldRulesOfHAndS[] = {
    {{2000}, from(1.18).below(3.52), {-0.3035148, 0.34344172, -0.073072707}},
    {anyHeight, from(2.1).below(2.33), {-3.6521739, 1.7391304}},
    {anyHeight, from(2.33).below(3.5), {0.021623932, 0.16239316}},
    {anyHeight, from(3.5), {0.59}},
};

constexpr CorrectionRule coldRulesOfMs[] = {
    {anyHeight, below(2.1), {1.59}, {1.61}},
    {anyHeight, from(2.1).below(2.33), {-2.1534783, 1.7826087}, {-6.6073913, 3.9130435}},
    {anyHeight, from(2.33).below(3.5), {2}, {-0.27803419, 1.1965812}},
    {anyHeight, from(3.5), {2}, {3.91}},
};

constexpr CorrectionRule warmRulesOfHAndS[] = {
    {anyHeight, below(2.1), {0.5}},
    {anyHeight, from(2.1).below(2.33), {-7.0782609, 3.6086957}},
    {anyHeight, from(2.33).below(3.5), {0.19487179, 0.48717949}, {-0.93598291, 0.4017094}},
    {anyHeight, from(3.5), {1.9}, {0.47}},
};

constexpr CorrectionRule warmRulesOfMs[] = {
    {anyHeight, below(2.1), {2.8}},
    {anyHeight, from(2.1).below(2.33), {-2.6782609, 2.6086957}, {-26.113043, 12.434783}},
    {anyHeight, from(2.33).below(3.5), {2.8623077, 0.23076923}, {0.0122222, 1.222222}},
    {anyHeight, from(3.5), {3.67}, {4.29}},
};

}  // namespace quendo::wheel::detailed
