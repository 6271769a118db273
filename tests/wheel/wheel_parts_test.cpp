// The pieces of the wheel models that have values of their own to meet.
#include <gtest/gtest.h>

#include <cmath>

#include "wheel/detailed/pressure_drop.hpp"
#include "wheel/inline/corrections.hpp"
#include "wheel/rotor_geometry.hpp"

namespace quendo::wheel::detailed {
namespace {

// Checks pieces of the detailed and the inline wheel model directly, without a whole rating around
// them. For the detailed model wheelOf builds inputs, findOfferedRotor turns them into a rotor
// with its geometry and channel, and the pressure-loss test hands both on to the loss calculation.
// The model's figures are of type Extended and are narrowed to double before they are compared.
// The inline test at the end works on one step that changes the efficiencies passed to it in
// place.
double plain(Extended value) { return static_cast<double>(value); }

// Sets both inlets to 20 °C, so the two streams have the same density at the same flow; the
// pressure-loss test counts on that temperature when it turns a velocity into a flow. The flows
// are left unset here, and that test fills them in before it asks for a loss.
WHEEL_INPUTS wheelOf(int construction, int material, double wellHeight, double depth = 0.2) {
    return {.exhaustInletTemperature = 20,
            .supplyInletTemperature = 20,
            .rotorMaterialCode = material,
            .rotorDiameter = 1.8,
            .wellHeight = wellHeight,
            .rotorDepth = depth,
            .airPressure = 101325,
            .wheelConstructionCode = construction};
}

TEST(WheelGeometry, ChoosesTheHubByConstructionAndDiameter) {
    const struct {
        // The rows give the construction first, but the call takes the diameter first. For
        // construction 2 the hub of 0.04 still holds at a diameter of 0.5 and is gone at 0.50005,
        // which pins the limit from both sides.
        double construction, diameter, hub;
    } cases[] = {{0, 1.1, 0.09}, {10, 1.11, 0.18}, {2, 0.5, 0.04}, {2, 0.50005, 0},
                 {5, 0.6, 0.07}, {1, 9, 0.3},      {6, 2, 0.3},    {3, 2, 0}};
    for (const auto& [construction, diameter, hub] : cases) {
        EXPECT_EQ(plain(CALC_HUB_DIAMETER(diameter, construction, hubDiameterLimit)), hub) << construction;
    }
}

TEST(WheelGeometry, HasAnArcCosineThatReachesItsEnds) {
    // The ends matter because the usual way through an arc tangent divides by the square root of 1
    // - x * x, which is zero at -1 and 1.
    for (const double x : {-1.0, -0.3, 0.0, 0.8, 1.0}) EXPECT_NEAR(plain(CALC_ARC_COSINE(x)), std::acos(x), 1e-15);
}

TEST(WheelGeometry, ChannelMeetsThePublishedLaminarFigures) {
    // Shah and London, isosceles triangle of height / base 0.5: f Re = 13.153 and Nu(H1) = 2.982.
    const ChannelGeometry channel = findOfferedRotor(wheelOf(3, 0, 0.0016)).value().channel;
    // The well of 1.6 mm leaves 1.5 mm inside, and the laminar figures below belong to that
    // channel.
    EXPECT_EQ(plain(channel.channelInnerHeight), 0.0015);
    EXPECT_NEAR(plain(channel.frictionFactorReynolds), 13.153, 0.1);
    EXPECT_NEAR(plain(channel.nusseltNumber), 2.982, 0.05);
}

TEST(WheelAir, MeetsTheSteamTables) {
    EXPECT_NEAR(plain(CALC_SATURATION_PRESSURE(20)), 2339, 10);
    EXPECT_NEAR(plain(FIND_DEW_POINT_TEMPERATURE(CALC_SATURATION_PRESSURE(20))), 20, 0.03);
    EXPECT_NEAR(plain(CALC_DEW_POINT(1228)), 10, 0.1);
    // The last two pressures lie beyond the search: 2e5 Pa belongs to about 120 °C, yet the answer
    // stops at 100, and 0.01 Pa ends at absolute zero.
    EXPECT_NEAR(plain(FIND_DEW_POINT_TEMPERATURE(0.01)), -273.15, 1e-5);
    EXPECT_NEAR(plain(FIND_DEW_POINT_TEMPERATURE(2e5)), 100, 1e-9) << "ends although there is no root";
}

TEST(WheelPressureLoss, IsCalibratedByMaterialHeightAndVelocity) {
    const struct {
        int construction, material;
        double wellHeight, depth, velocity;
        // Expected loss = loss of material S * factor + addition. The fourth and fifth rows differ
        // in construction alone: the factor 1.04 stays, but the addition of 0.5 goes.
        double factor, addition;
    } cases[] = {
        {3, 0, 0.0018, 0.1, 1, 1, 5},
        {3, 0, 0.0018, 0.1, 0.7, 1, 2.5},
        {3, 1, 0.0014, 0.2, 2.8, (0.019417476 * 2.8 + 0.95980583) * (0.046 * 2.8 + 0.8804), 0},
        {3, 0, 0.0025, 0.2, 3.3, 1.04, 0.5},
        {5, 0, 0.0025, 0.2, 3.3, 1.04, 0},
        {6, 0, 0.0025, 0.2, 8, 1.04 * 1.5, 0},
        {3, 9, 0.0016, 0.2, 2, 0.027027027 * 2 + 0.95945946, 6},
        {3, 7, 0.0018, 0.2, 3, 0.04 * 3 + 0.916, 2.2},
    };
    for (const auto& expected : cases) {
        WHEEL_INPUTS inputs = wheelOf(expected.construction, expected.material, expected.wellHeight, expected.depth);
        const Rotor rotor = findOfferedRotor(inputs).value();
        // Flow = velocity * area * density, with the density from the gas law: 101325 / (293.15 *
        // 287) is about 1.204 kg/m3, so 1 m/s means 1.204 kg/s for each square metre of face.
        inputs.exhaustMassFlow = inputs.supplyMassFlow =
            expected.velocity * rotor.geometry.faceArea * 101325 / (293.15 * 287);
        // Changes the material of the loss calculation alone. The rotor and flows stay those found
        // for the expected material, so the two losses differ by the calibration and not by the
        // geometry.
        const auto lossAs = [&](int material) {
            return plain(CALC_WHEEL_PRESSURE_DROP(inputs, rotor, material, {{20}, {20}}).supply.pressureLoss);
        };
        // Material S has no calibration of its own.
        EXPECT_NEAR(lossAs(expected.material), lossAs(MATERIAL_SORPTION_S) * expected.factor + expected.addition, 1e-3)
            << &expected - cases;
    }
}

}  // namespace
}  // namespace quendo::wheel::detailed

namespace quendo::wheel::inlined {
namespace {

TEST(InlineCorrections, TakeAsMuchWaterOffTheSupplyAirAsOffTheExhaustAir) {
    // Warm air, 8 g/kg apart, through a hybrid rotor of the standard construction with 1.5 mm wells: fast exhaust air
    // gives off 0.7 % of the difference less, and the supply air, a flow 4 % smaller, takes up as many kg/s less.
    const WHEEL_CASE_RECORD record = {.inlets = {{30, 50, 3120}, {20, 50, 3000}},
                                      .material = MATERIAL_HYBRID_K,
                                      .construction = CONSTRUCTION_INLINE_STANDARD,
                                      .wellHeight = 0.0015};
    Sides<DryStream> streams = {{.massFlow = 1.04, .faceVelocity = 4}, {.massFlow = 1, .faceVelocity = 4}};
    // Both sides start equal, at 0.7 for temperature and 0.5 for water, so whatever differs
    // afterwards comes from the corrections.
    Sides<Efficiencies> efficiencies = {{0.7, 0.5}, {0.7, 0.5}};
    applyCorrections(record, 0.008, streams, efficiencies);
    const auto lessWater = [](const DryStream& stream, const Efficiencies& corrected) {
        return static_cast<double>(stream.massFlow * (0.5 - corrected.waterContent));  // kg/s per kg/kg
    };
    // The exhaust's water efficiency falls from 0.5 to 0.493, which at 1.04 kg/s is 0.00728. The
    // supply air, at 1 kg/s, has to lose the same 0.00728 and so ends at 0.49272, not at 0.493.
    EXPECT_NEAR(lessWater(streams.exhaust, efficiencies.exhaust), 1.04 * 0.007, 1e-9);
    EXPECT_NEAR(lessWater(streams.supply, efficiencies.supply), lessWater(streams.exhaust, efficiencies.exhaust),
                1e-12);
    // The supply's temperature efficiency is corrected on its own, from 0.7 to 0.663.
    EXPECT_NEAR(static_cast<double>(efficiencies.supply.temperature), 0.7 - 0.037, 1e-9);
}

}  // namespace
}  // namespace quendo::wheel::inlined
