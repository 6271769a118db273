// The effectiveness of the rotating matrix for heat and for water, by material group.
#include "wheel/detailed/effectiveness.hpp"

#include "frame/tables.hpp"
#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {
namespace {

// ---- The correlations

/// Counter-flow with equal capacity rates.
Extended counterFlowEffectiveness(Real ntu) { return ntu / (ntu + 1); }

/// Kays and London's regenerator with equal capacity rates.
Real regeneratorEffectiveness(const TransferNumbers& numbers) {
    // The first factor falls below 0 for a matrix ratio under about 0.32, and effectivenessOf
    // raises a negative result to 0. A ratio of 1 with an NTU of 3 gives 8/9 * 0.75 = 0.667.
    return (1 - 1 / (9 * POWER(numbers.modifiedMatrixCapacityRatio, 1.93))) *
           counterFlowEffectiveness(numbers.modifiedNtu);
}

/// Takes the effectiveness of the equivalent wheel back to the real capacity ratio (Razelos).
Real atCapacityRatio(Real effectiveness, Real capacityRatio) {
    // Equal rates would make the decay 1 and the quotient below 0/0, so this exact test has to
    // come first.
    if (capacityRatio == 1) return effectiveness;
    // The effectiveness must stay below 1, or this divides by 0. A ratio of 0.5 takes 0.6 to an
    // exponent of -1.125, a decay of 0.325 and a result of 0.806.
    const Real exponent = (square(capacityRatio) - 1) * effectiveness / (2 * capacityRatio * (1 - effectiveness));
    const Extended decay = EXP(exponent);
    return (1 - decay) / (1 - capacityRatio * decay);
}

Real moistureNumberOf(const MoistureDrive& drive, const TransferNumbers& numbers) {
    return drive.moistureNumberBase * POWER(numbers.matrixCapacityRatio, 1.13);
}

/// Simonson and Besant's latent effectiveness.
Real moistureEffectiveness(const MoistureDrive& drive, Real moistureNumber, Real ntu) {
    // Both brackets can turn negative for a small moisture number, so the result is not confined
    // to 0 to 1: the floors and effectivenessOf limit it afterwards. A moisture number of 0 would
    // divide by 0, which hybridEffectiveness rules out before it calls.
    return (1 - 1 / (0.54 * POWER(moistureNumber, 0.86))) * counterFlowEffectiveness(ntu) *
           (1 - 1 / (POWER(ntu, 0.51) * POWER(moistureNumber, 0.54) * drive.latentSensibleRatio));
}

/// What the heat of sorption takes from the sensible effectiveness (Simonson and Besant).
Real latentCoupling(const MoistureDrive& drive, const TransferNumbers& numbers) {
    const Real ntu = numbers.modifiedNtu;
    const Real matrixRatio = numbers.modifiedMatrixCapacityRatio;
    // Brought to the equivalent wheel like the two numbers above, so that all three share one
    // basis. It is a divisor below; hybridSensible does not come here when it is 0, because the
    // moisture number is then 0 too.
    const Real moistureRatio = modified(drive.moistureCapacityRatio, numbers.capacityRatio);
    const Extended throughMatrix = POWER(matrixRatio / (square(drive.factors.sorptionFactorA) * moistureRatio), 0.28) *
                                   0.26 / (210 / POWER(ntu, 2.9) + 7.2 * POWER(matrixRatio, 1.53) - 5.2);
    const Extended intoAir = 0.31 * drive.factors.sorptionFactorC / POWER(ntu, 0.68);
    return drive.latentSensibleRatio / POWER(numbers.capacityRatio, 0.33) * (throughMatrix + intoAir);
}

/// Calibration: the coupling grows more slowly once the latent load dominates.
Real couplingDamping(const MoistureDrive& drive) {
    // The coupling is proportional to the load ratio, so this factor leaves it growing only with
    // about the power 0.24. At a ratio of 4 it is 0.60, and the coupling counts as if the ratio
    // were 2.4. The curve starts at 1.016 just above 2, close to the constant 1.
    return drive.latentSensibleRatio <= 2 ? 1 : 1.722 * POWER(drive.latentSensibleRatio, -0.761);
}

// ---- Fully coated matrices

/// Calibration: a floor for nearly equal water contents, where the correlation breaks down.
Real withSmallDifferenceFloor(Real latent, Real waterDifference, Real ntu) {
    Real share = 0;
    if (above(0).below(0.002).contains(waterDifference)) {
        const Extended power = POWER(waterDifference, 0.27959652);
        // A difference of 0.001 gives a power of 0.145 and a share of 0.555, hence a floor of
        // 0.444 times the counter-flow effectiveness.
        share = (0.618160506_d * 0.001152879 + 2.917889692 * power) / (0.618160506 + power);
    } else if (above(-0.002).below(0).contains(waterDifference)) {
        share = (0.003476511 - 2001.19964 * waterDifference) /
                (1 - 2535.389 * waterDifference - 31869.948 * square(waterDifference));
    } else {
        return latent;
    }
    return GET_LARGER(latent, 0.8 * share * counterFlowEffectiveness(ntu));
}

Effectiveness sorptionEffectiveness(const WHEEL_MODEL_STATE& state, const MoistureDrive& drive,
                                    const TransferNumbers& numbers) {
    const Real dry = regeneratorEffectiveness(numbers);
    const Real coupling = latentCoupling(drive, numbers);
    const Real latent = moistureEffectiveness(drive, moistureNumberOf(drive, numbers), numbers.overallNtu);
    // With equal rates the equivalent wheel is the wheel itself: nothing is converted, and the
    // coupling is neither damped nor the latent value given a floor.
    if (numbers.capacityRatio == 1) return {dry - coupling, latent};

    const Real damping = state.rotor.material.code == MATERIAL_SORPTION_MS ? Real(1) : couplingDamping(drive);
    // The coupling is subtracted before the conversion, because both it and the dry value belong
    // to the equivalent wheel. The latent value is built on the overall NTU and is not converted.
    return {atCapacityRatio(dry - damping * coupling, numbers.capacityRatio),
            withSmallDifferenceFloor(latent, state.waterDifference, numbers.overallNtu)};
}

// ---- Hybrid matrices. Their latent effectiveness has calibrated floors, as shares of the counter-flow one.

/// In warm air, over the ratio of latent to sensible load.
struct WarmFloor {
    int wellHeight;  // µm
    Real fit[3];
};
constexpr WarmFloor warmFloors[] = {
    {1400, {0.1716, 0.2912, -0.0615}},  {1600, {0.0067, 0.3389, -0.072}},    {1800, {-0.1271, 0.3563, -0.0757}},
    {2000, {-0.2036, 0.4021, -0.0865}}, {2200, {-0.22595, 0.3983, -0.0853}},  // halfway between its neighbours
    {2500, {-0.2483, 0.3945, -0.0841}},
};

/// Where the supply air is the more humid, over the water that counter-flow would carry.
struct DryingFloor {
    Band carriedWater;  // kg/kg
    Real fit[3];
};
// The bands adjoin, and the last two fits meet: both give about 0.690 at -0.004. The last row
// leaves its third coefficient at 0 and is a straight line.
constexpr DryingFloor dryingFloors[] = {
    {from(-0.00125).below(0), {0, -32.92, 232567}},
    {from(-0.004).below(-0.00125), {0.1638, -268.95, -34329}},
    {below(-0.004), {0.5844, -26.455}},
};

Real withHybridFloors(Real latent, const WHEEL_MODEL_STATE& state, const MoistureDrive& drive, Real counterFlow) {
    const Real temperature = state.meanInlet.temperature;
    // Above a load ratio of 1.75 the floor serves only a latent value that rounds to 0 as a whole
    // number, so one of 0.6 is left alone there.
    if (temperature > coldAirLimit && (drive.latentSensibleRatio <= 1.75 || ROUND(latent, 0) == 0)) {
        const WarmFloor* warm = findRowBy(warmFloors, &WarmFloor::wellHeight, state.rotor.wellHeight);
        // A well height that is not in the table gets no floor. For 1400 at a load ratio of 1 it
        // is 0.1716 + 0.2912 - 0.0615 = 0.401 of the counter-flow value.
        if (warm) latent = GET_LARGER(latent, counterFlow * polynomial(drive.latentSensibleRatio, warm->fit));
    }

    // The row depends on the NTU as well as on the difference: -0.002 kg/kg at a counter-flow
    // value of 0.75 carries -0.0015 and so falls in the second row.
    const Real carriedWater = state.waterDifference * counterFlow;
    if (state.waterDifference <= 0) {
        const DryingFloor* drying =
            findRowWhere(dryingFloors, [&](const DryingFloor& row) { return row.carriedWater.contains(carriedWater); });
        const Real floor = drying ? Real(polynomial(carriedWater, drying->fit)) * counterFlow : 0;
        // A floor of 1 or more raises nothing, but a latent value above 1 is replaced by the floor
        // in either case. Without a row, as at a difference of 0, the floor is 0.
        if ((latent < floor && floor < 1) || latent > 1) latent = floor;
    }
    if (above(0).below(0.0027).contains(carriedWater)) {
        const Real floor = 233.09 * counterFlow * carriedWater;
        const bool holds = temperature < coldAirLimit && !isOneOf(state.rotor.fineWellHeight, 2200, 2500);
        // The temperature and the well height decide only whether a low value is raised; one above
        // 1 is replaced regardless. Outside this band it passes on, and effectivenessOf caps it.
        if ((latent < floor && floor < 1 && holds) || latent > 1) latent = floor;
    }
    return latent;
}

/// The sensible effectiveness of the equivalent wheel.
Real hybridSensible(const WHEEL_MODEL_STATE& state, const MoistureDrive& drive, const TransferNumbers& numbers,
                    Real moistureNumber) {
    const bool isCold = state.meanInlet.temperature <= coldAirLimit;
    if (!isCold && !(moistureNumber <= 0)) {
        return regeneratorEffectiveness(numbers) - couplingDamping(drive) * latentCoupling(drive, numbers);
    }
    // Warm air without a moisture number takes the regenerator formula only if the coating carries
    // no water at all; otherwise it shares the simpler formula below with cold air.
    if (!isCold && drive.moistureCapacityRatio == 0) return regeneratorEffectiveness(numbers);
    const Real matrixTerm = 7.5 * numbers.modifiedMatrixCapacityRatio;
    return (1 - 1 / matrixTerm) * Real(counterFlowEffectiveness(numbers.modifiedNtu));
}

Effectiveness hybridEffectiveness(const WHEEL_MODEL_STATE& state, const MoistureDrive& drive,
                                  const TransferNumbers& numbers) {
    const Real moistureNumber = moistureNumberOf(drive, numbers);
    const Real ntu = numbers.modifiedNtu;
    // The correlation divides by powers of the moisture number, so 0 must bypass it.
    const Real latent = moistureNumber != 0 ? moistureEffectiveness(drive, moistureNumber, ntu) : Real(0);
    if (numbers.capacityRatio == 1) return {regeneratorEffectiveness(numbers), latent};

    return {atCapacityRatio(hybridSensible(state, drive, numbers, moistureNumber), numbers.capacityRatio),
            withHybridFloors(latent, state, drive, counterFlowEffectiveness(ntu))};
}

// ---- The mean inlet state

bool weighsByFlow(const WHEEL_MODEL_STATE& state, bool hasEqualRates) {
    // governingTemperatureOf and moistureDriveOf both ask here, so that the temperature that tells
    // cold from warm and the one behind the moisture number are averaged in the same way.
    return state.rotor.material.group == MaterialGroup::sorption && !hasEqualRates;
}

MeanAir flowWeightedInletOf(const WHEEL_MODEL_STATE& state) {
    const auto [exhaustFlow, supplyFlow] = state.massFlows;
    // The relative humidities are averaged themselves, not derived from the mixed air.
    const Real exhaustHumidity = CALC_WHEEL_RELATIVE_HUMIDITY(state.inlets.exhaust, state.inputs.airPressure);
    const Real supplyHumidity = CALC_WHEEL_RELATIVE_HUMIDITY(state.inlets.supply, state.inputs.airPressure);
    return {flowWeightedTemperatureOf(state.inputs),
            (exhaustHumidity * exhaustFlow + supplyHumidity * supplyFlow) / (exhaustFlow + supplyFlow)};
}

}  // namespace

Real governingTemperatureOf(const WHEEL_MODEL_STATE& state, bool hasEqualRates) {
    return weighsByFlow(state, hasEqualRates) ? flowWeightedTemperatureOf(state.inputs) : state.meanInlet.temperature;
}

MoistureDrive moistureDriveOf(const WHEEL_MODEL_STATE& state, bool hasEqualRates) {
    // A plain matrix leaves before its sorption properties are looked up.
    if (state.rotor.material.group == MaterialGroup::plain) return {};

    const auto [capacity, factors] = sorptionOf(state);
    const Real smallerFlow = GET_SMALLER(state.massFlows.supply, state.massFlows.exhaust);
    const Real moistureCapacityRatio = state.rotor.speed * capacity / (60 * smallerFlow);
    const MeanAir mean = weighsByFlow(state, hasEqualRates) ? flowWeightedInletOf(state) : state.meanInlet;
    // This enters the moisture number with the power 4.66, so a change of 10 % here moves that
    // number by more than half.
    const Extended climate = EXP(1482 / (mean.temperature + 273)) / 47.9 - 1.26 * POWER(mean.relativeHumidity, 0.5);
    // The load ratio loses its sign, so the floors read the direction of the water from
    // state.waterDifference. A difference of 0.004 kg/kg over 20 K gives 0.5.
    return {.factors = factors,
            .moistureCapacityRatio = moistureCapacityRatio,
            .latentSensibleRatio = ABS(2500 * state.waterDifference / state.temperatureDifference),
            .moistureNumberBase = POWER(factors.sorptionFactorA, 0.33) * POWER(moistureCapacityRatio, 0.58) *
                                  POWER(factors.sorptionFactorB, 0.2) * POWER(climate, 4.66)};
}

Effectiveness effectivenessOf(const WHEEL_MODEL_STATE& state, const MoistureDrive& drive,
                              const TransferNumbers& numbers) {
    const MaterialGroup group = state.rotor.material.group;
    Effectiveness effectiveness;
    if (group == MaterialGroup::hybrid) {
        effectiveness = hybridEffectiveness(state, drive, numbers);
    } else if (group == MaterialGroup::sorption && drive.latentSensibleRatio != 0) {
        effectiveness = sorptionEffectiveness(state, drive, numbers);
    } else {
        effectiveness.sensible = atCapacityRatio(regeneratorEffectiveness(numbers), numbers.capacityRatio);
    }
    // The sensible value is limited only from below, where a large coupling can push it. A latent
    // value of 1.2 becomes 0.98, while 0.99 stays as it is.
    return {GET_LARGER(effectiveness.sensible, 0),
            effectiveness.latent > 1 ? 0.98 : GET_LARGER(effectiveness.latent, 0)};
}

}  // namespace quendo::wheel::detailed
