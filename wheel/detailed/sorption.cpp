// How a coating takes up water: the fits of the three kinds of coating over temperature, humidity and velocity.
#include "wheel/detailed/sorption.hpp"

#include "frame/tables.hpp"
#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {
namespace {

// ---- Materials H and S

Real capacityOfHAndS(const WHEEL_MODEL_STATE& state) {
    const Real mass = state.rotor.geometry.coatingMass;
    const Real temperature = state.meanInlet.temperature;
    // The linear fits fall with velocity, and the cap keeps them positive: at 5 m/s they still
    // give 2.19 and 0.61 per kg, while the cold one would reach 0 near 8.6 m/s.
    const Real velocity = GET_SMALLER(state.meanChannelVelocity, 5);
    if (temperature <= 12) return mass * (5.24 - 0.6109 * velocity);
    if (temperature >= 30) return mass * (1.594 - 0.1967 * velocity);
    // Between 12 and 30 °C the fit is a product of a temperature term and a velocity term. At 20
    // °C and 2 m/s it gives 2.666 * 1.194 = 3.18 per kg.
    return (6 - 0.1667 * temperature) * mass * (0.0764 * square(velocity) - 0.7272 * velocity + 2.3427);
}

SorptionFactors factorsOfHAndS(Real temperature) {
    // The logarithm below needs a temperature above 0, so frost gets fixed factors.
    if (temperature <= 0) return {0.755898, 0.614469, 0.003602};
    const Extended logarithm = LN(temperature);
    // This is exp(-rate * temperature^exponent), with the power written through the logarithm. At
    // 20 °C the first decay is about 0.49, which makes the first factor 0.605.
    const auto decay = [&](Extended rate, Extended exponent) { return EXP(-rate * EXP(exponent * logarithm)); };
    return {0.755898 - 0.3084815 * decay(1.3046165e4, -3.275715553),
            0.620370482 - 0.21650683875 * decay(5.68543168, -0.65828224),
            0.0380496683 - 0.0347115251686 * decay(2.00003698e-3, 1.93121846)};
}

// ---- Material MS

/// The capacity per kg of coating: a polynomial in the velocity, plus the temperature times another.
struct CapacityFit {
    Band velocity;     // m/s
    Band temperature;  // °C
    // Coefficients run from the constant term upwards; those a row leaves out are 0.
    Real base[3], perDegree[3];
};
// The bands do not overlap and together cover every velocity above 0 at every temperature, so an
// edge moved in one row must move in its neighbour too. At 4 m/s and 31 °C the last two rows meet:
// 1.67 - 0.04 * 31 = 0.43.
constexpr CapacityFit capacityFitsOfMs[] = {
    {above(0).upTo(0.75), below(28), {4.2176, -0.3415}, {-0.0969, 0.0092}},
    {above(0).upTo(0.75), from(28), {1.3101, -0.067}, {}},
    {above(0.75).upTo(2.5), below(28), {4.5059, -0.7415}, {-0.0986, 0.0122}},
    {above(0.75).upTo(2.5), from(28), {1.5489, -0.375}, {}},
    {above(2.5), below(28), {2.744, -0.0339}, {-0.0615, -0.003}},
    {above(2.5).below(4), from(28).upTo(31), {-2.7376, 2.219, -0.2894}, {0.1365, -0.0866, 0.011}},
    {above(2.5).below(4), above(31), {1.5738, -0.5098, 0.0563}, {}},
    {from(4), from(28).upTo(31), {1.67}, {-0.04}},
    {from(4), above(31), {0.43}, {}},
};

Real capacityOfMs(const WHEEL_MODEL_STATE& state) {
    const Real temperature = state.meanInlet.temperature;
    // The cap sends all faster air to the rows that begin at 4 m/s.
    const Real velocity = GET_SMALLER(state.meanChannelVelocity, 4);
    const CapacityFit* fit = findRowWhere(capacityFitsOfMs, [&](const CapacityFit& row) {
        return row.velocity.contains(velocity) && row.temperature.contains(temperature);
    });
    // No row matches a velocity of 0 or less, and the coating then takes up nothing.
    if (!fit) return 0;
    const Real perKilogram = polynomial(velocity, fit->base) + temperature * polynomial(velocity, fit->perDegree);
    return state.rotor.geometry.coatingMass * perKilogram * (state.rotor.wellHeight == 2500 ? 2 : 1);
}

Real factorAOfMs(Real temperature) {
    static constexpr Real fit[] = {1.0086401, -0.090416154, 0.010784802, -0.000511133, 0.00000752915};
    if (temperature < 0) return 0.767;
    // The polynomial reaches 0.3005 at 30 °C, so the constant carries on from it almost without a
    // step.
    return temperature <= 30 ? polynomial(temperature, fit) : 0.3;
}

// The humidity of the exhaust inlet picks the fit, but the mean humidity goes into it. An exhaust
// humidity outside 0 to 1 gives 0.
Real factorBOfMs(const WHEEL_MODEL_STATE& state) {
    // The binding goes by position and relies on MeanAir holding temperature before humidity.
    const auto [temperature, humidity] = state.meanInlet;
    const Real exhaustHumidity = CALC_WHEEL_RELATIVE_HUMIDITY(state.inlets.exhaust, state.inputs.airPressure);
    if (above(0.2).upTo(1).contains(exhaustHumidity)) {
        const Extended scale = temperature <= 30 ? 0.0049256 - 0.0001561 * temperature : 0.000243;
        // At 20 °C and a mean humidity of 0.5 this is 4.187 * 0.0018036 = 0.00755.
        return POWER(humidity, -2.066) * (temperature < 0 ? 0.0051 : scale);
    }
    if (!from(0).upTo(0.2).contains(exhaustHumidity)) return 0;
    if (temperature > 30) return 0.3995 * square(humidity) - 0.246 * humidity + 0.0409;
    return square(humidity) * (6.9755 - 0.2192 * temperature) + humidity * (0.1266 * temperature - 4.0428) + 0.6571 -
           0.0205 * temperature;
}

// ---- The hybrid materials. Where a fit falls to 0 or below, a second one takes over.

constexpr Real wideWellGainFit[] = {1.1525, -0.0875, 0.0296};

// Wells up to 1800 µm use the narrow fit, 2000 scales it by the gain, 2200 averages that with the
// widest fit, and 2500 uses the widest alone. At 1 m/s this gives 0.0645, 0.0706, 0.0966 and
// 0.1226 per kg.
Real warmHybridCapacity(const Rotor& rotor, Real velocity) {
    static constexpr Real narrowWellFit[] = {-0.5231, 0.983, -0.5461, 0.1432, -0.0115};
    static constexpr Real widestWellFit[] = {-0.58472, 0.973702, -0.385227, 0.0764345};
    static constexpr Real secondFit[] = {0.0096, -0.0289, 0.0403};
    const Real mass = rotor.geometry.coatingMass;
    const bool isSlow = velocity < 1.1;
    const Real gain = polynomial(velocity, wideWellGainFit);
    const Real widestPerKilogram = isSlow ? 0.1226 * velocity : polynomial(velocity, widestWellFit);

    Real capacity = mass * (isSlow ? 0.0645 * velocity : polynomial(velocity, narrowWellFit));
    if (rotor.fineWellHeight == 2000) capacity = gain * capacity;
    if (rotor.fineWellHeight == 2200) capacity = (gain * capacity + mass * widestPerKilogram) / 2;
    if (rotor.fineWellHeight == 2500) capacity = mass * widestPerKilogram;
    return capacity <= 0 ? Real(polynomial(velocity, secondFit)) : capacity;
}

Real coldHybridCapacity(const Rotor& rotor, Real velocity, Real temperature) {
    static constexpr Real fit[] = {-0.0401, 0.0115, 0.0378};
    static constexpr Real secondFit[] = {0.0024, -0.0118, 0.0192, -0.0089};
    // The second condition finds the 2500 µm well through its channel: less two hybrid layers of
    // 75 µm it is 2350. A spoked wheel leaves 2360 and does not match.
    const bool hasWideWells = (rotor.wellHeight == 2200 && temperature < coldAirLimit) ||
                              micrometresOf(rotor.channel.channelInnerHeight, 5) == 2350;

    Real capacity = rotor.geometry.coatingMass * polynomial(velocity, fit);
    if (hasWideWells) capacity = 1.5 * Real(polynomial(velocity, wideWellGainFit)) * capacity;
    // The first fit is negative below about 0.89 m/s, where the second takes over. The gain is
    // positive throughout, so it does not shift that point.
    return capacity <= 0 ? Real(polynomial(velocity, secondFit)) : capacity;
}

Real hybridCapacity(const WHEEL_MODEL_STATE& state) {
    const Real temperature = state.meanInlet.temperature;
    return temperature > coldAirLimit ? warmHybridCapacity(state.rotor, state.meanChannelVelocity)
                                      : coldHybridCapacity(state.rotor, state.meanChannelVelocity, temperature);
}

SorptionFactors hybridFactors(const MeanAir& mean) {
    const Real temperature = mean.temperature;
    const Real humidity = mean.relativeHumidity;
    // Rises with temperature from 0 towards `top`.
    const auto logistic = [&](Extended top, Extended scale, Extended rate) {
        return top / (scale * EXP(-rate * temperature) + 1);
    };
    Real factorA = logistic(0.510805599707, 96.6985330764, 0.166279725432) +
                   logistic(humidity * 1.57558670425, 209.768359286, 0.216394782117) -
                   logistic(0.678513491348, 375.632060916, 0.28251293233);
    Real factorB =
        0.0309 - 0.0002 * temperature + humidity * (0.0042 * temperature + 0.0466) - (0.0022 * temperature + 0.0245);

    // Captures by reference, so the second call below judges the replaced factors.
    const auto hasFailed = [&] { return factorA <= 0 || factorB <= 0; };
    if (hasFailed() && humidity != 0) {
        const bool isWarm = temperature > coldAirLimit;
        factorA = isWarm ? 1.1988 * humidity - 0.3193 : 0.0967 * humidity - 0.0228;
        // In cold air both factors are equal, so factorA must be set first. At a humidity of 0.5
        // both become 0.0256.
        factorB = isWarm ? Real(0.1719 * humidity - 0.0667) : factorA;
    }
    // One failed factor clears both. Warm air at a humidity of 0.3 gives 0.040 and -0.015, hence 0
    // and 0.
    if (hasFailed()) factorA = factorB = 0;
    return {factorA, factorB, 0.01};
}

}  // namespace

// Plain wheels get a zero capacity and zero factors.
Sorption sorptionOf(const WHEEL_MODEL_STATE& state) {
    const MatrixMaterial& material = state.rotor.material;
    const Real temperature = state.meanInlet.temperature;
    if (material.group == MaterialGroup::plain) return {};
    if (material.group == MaterialGroup::hybrid) return {hybridCapacity(state), hybridFactors(state.meanInlet)};
    if (material.code == MATERIAL_SORPTION_MS) {
        return {capacityOfMs(state), {factorAOfMs(temperature), factorBOfMs(state), 0.01}};
    }
    // Every sorption material other than MS ends here, so a new one would silently take the fits
    // of H and S.
    return {capacityOfHAndS(state), factorsOfHAndS(temperature)};
}

}  // namespace quendo::wheel::detailed
