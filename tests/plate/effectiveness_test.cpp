// The two ways to the effectiveness of cross flow, against its exact values.
#include "plate/correlations/effectiveness.hpp"

#include <gtest/gtest.h>

#include "plate/crossflow/cell_model.hpp"

namespace quendo {
namespace {

constexpr struct {
    double transferUnits, capacityRatio, effectiveness;
} unmixedCrossflow[] = {{1, 1, 0.4762224}, {2, 0.5, 0.7324093}, {5, 0.7, 0.8444822}, {10, 1, 0.8227135}};

TEST(CrossflowEffectiveness, SeriesMeetsTheExactValues) {
    for (const auto& [units, ratio, exact] : unmixedCrossflow) {
        const HotAndCold<> effectiveness = CALC_CROSSFLOW_EFFECTIVENESS({units, units * ratio}).effectiveness;
        EXPECT_NEAR(effectiveness.hot, exact, 2e-6 * units);
        EXPECT_NEAR(effectiveness.cold, exact * ratio, 2e-6 * units);
    }
}

TEST(CrossflowEffectiveness, CellsWithoutConductionComeClose) {
    for (const auto& [units, ratio, exact] : unmixedCrossflow) {
        const crossflow::CellPlate plate{{1, 1 / ratio}, {2 * units, 2 * units}, {0, 0}};
        const HotAndCold<> outlet = crossflow::CALC_CELL_MODEL(plate, {1, 0}, 1);
        EXPECT_NEAR(1 - outlet.hot, exact, 0.003);
        EXPECT_NEAR(outlet.cold, exact * ratio, 0.003);
    }
}

TEST(CrossflowEffectiveness, CellsThatConductPerfectlyShareOneWallTemperature) {
    // Each stream closes 1 − e^−1 of its difference to a wall that lies halfway between the inlets.
    const crossflow::CellPlate plate{{1, 1}, {1, 1}, {1e6, 1e6}};
    const double one = (1 - 0.367879) / 2;
    EXPECT_NEAR(crossflow::CALC_CELL_MODEL(plate, {1, 0}, 1).cold, one, 0.0005);
    EXPECT_NEAR(crossflow::CALC_CELL_MODEL(plate, {1, 0}, 2).cold, 2 * one / (1 + one), 0.0005);
}

}  // namespace
}  // namespace quendo
