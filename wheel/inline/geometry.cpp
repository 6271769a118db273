// The rotor of the inline model: its channels, its face and its mass.
#include "wheel/inline/geometry.hpp"

#include "frame/tables.hpp"
#include "wheel/rotor_geometry.hpp"

namespace quendo::wheel::inlined {
namespace {

constexpr Real foilThickness = 7e-05_s;     // m
constexpr Real coatingThickness = 5e-05_s;  // m, of a sorption matrix
constexpr Real wallLengthFactor = 1.08_s;   // a corrugation is longer than the sides of its triangle

Channel channelOf(Real height) {
    const bool isNarrow = narrowWell.contains(height);
    const Real base = isNarrow ? 0.0034_s : 2 * height;
    const Real sideLengths = 2 * SQR(square(height) + square(base / 2));
    const Real perimeter = wallLengthFactor * sideLengths + base;
    const Real area = height * base / 2;
    return {sideLengths, perimeter, area, height / base, 4 * area / perimeter};
}

Real faceAreaOf(const WHEEL_CASE_RECORD& record, Real hubDiameter) {
    Real rim = 0.002_s;
    if (record.construction == CONSTRUCTION_INLINE_STANDARD) rim = 0.006_s;
    if (record.construction == CONSTRUCTION_INLINE_SPOKED) rim = 0.004_s;
    return 3.14159_s * (square(record.rotorDiameter - rim) - square(hubDiameter)) / 4;
}

Real freeFractionOf(const WHEEL_CASE_RECORD& record, Real faceArea) {
    if (record.blockedFaceCode == BLOCKED_NOTHING) return 1;
    if (record.blockedFaceCode == BLOCKED_PERCENTAGE) return 1 - record.blockedFacePercent / 100;

    const Real diameter = record.rotorDiameter;
    const Extended withinRim = diameter - 0.04_s;
    Real barWidth = 0;
    if (record.blockedFaceCode == BLOCKED_RIM_AND_BARS) barWidth = diameter <= 1.1_s ? 0.07_s : 0.08_s;
    const Real blockedArea = 3.1415_s / 4 * (square(diameter) - square(withinRim)) + barWidth / 2 * withinRim;
    return 1 - blockedArea / faceArea;
}

Extended spokeAreaOf(const WHEEL_CASE_RECORD& record, Real hubDiameter) {
    if (record.construction != CONSTRUCTION_INLINE_SPOKED) return 0;
    constexpr Extended spokeWidth = 24.0_d / 1000;
    const int spokes = record.rotorDiameter < 2 ? 4 : 8;
    return spokeWidth * spokes / 2 * (record.rotorDiameter - hubDiameter);
}

/// Hub, spokes and shell.
struct StructureMass {
    WHEEL_CONSTRUCTION_CODE construction;
    Band diameter;  // m
    Real base;      // kg
    Real perMetre;  // kg per m of diameter
};
constexpr StructureMass structureMasses[] = {
    {CONSTRUCTION_INLINE_STANDARD, upTo(0.399_s), 1.5, 2.7_s},
    {CONSTRUCTION_INLINE_STANDARD, above(0.399_s).upTo(1.1_s), 1.5, 6.5},
    {CONSTRUCTION_INLINE_STANDARD, above(1.1_s).upTo(4), 5.5, 7.8_s},
    {CONSTRUCTION_INLINE_SPOKED, upTo(2), 17, 23},
    {CONSTRUCTION_INLINE_SPOKED, above(2), 18, 33},
};

/// 0 for a diameter that the table does not cover. Its limits are single-precision values; the middle row, from
/// 0.4 m, begins where the first one ends, so that 0.399 m and 0.4 m, which lie above the single 0.399, weigh as
/// 0.4001 m does.
Real structureMassOf(const WHEEL_CASE_RECORD& record) {
    const Real diameter = record.rotorDiameter;
    if (record.construction == CONSTRUCTION_INLINE_SMALL) {
        return Real(0.82_s * record.rotorDepth + 0.03_s) + Real(8.5 * record.rotorDepth) * diameter;
    }
    const StructureMass* mass = findRowWhere(structureMasses, [&](const StructureMass& row) {
        return row.construction == record.construction && row.diameter.contains(diameter);
    });
    return mass ? mass->base + mass->perMetre * diameter : 0;
}

/// A coating adds 13/189 to the mass of the foil that carries it; that of a hybrid matrix is on the flat foil only.
Real wheelWeightOf(const WHEEL_CASE_RECORD& record, Extended foilMass, Extended flatFoilMass) {
    const Real structureMass = structureMassOf(record);
    if (sorptionMaterials.contains(record.material)) return foilMass * 202 / 189 + structureMass;
    if (record.material == MATERIAL_HYBRID_K) return foilMass + structureMass + flatFoilMass * 13 / 189;
    return foilMass + structureMass;
}

}  // namespace

RotorGeometry geometryOf(const WHEEL_CASE_RECORD& record) {
    constexpr Real streamShare = 0.485_s;  // of a revolution
    const Real height = record.wellHeight;
    const Channel channel = channelOf(height);
    const Real hubDiameter = CALC_HUB_DIAMETER(record.rotorDiameter, record.construction, hubDiameterLimit);
    const Real faceArea = faceAreaOf(record, hubDiameter);
    const Real freeFraction = freeFractionOf(record, faceArea);

    const Real coating = sorptionMaterials.contains(record.material) ? coatingThickness : Real(0);
    const Real stripLength = faceArea / (2 * (coating + foilThickness) + height);
    const Extended flatFoilMass = aluminiumDensity * foilThickness * record.rotorDepth * stripLength;
    const Real matrixMass = flatFoilMass * (1 + wallLengthFactor * channel.sideLengths / (2 * height)) * freeFraction;

    const Real metalArea = matrixMass / (record.rotorDepth * aluminiumDensity);
    const Real openArea = Real(faceArea - metalArea) - spokeAreaOf(record, hubDiameter);
    return {.channel = channel,
            .channelCount = FIX((faceArea - metalArea) / channel.area),
            .freeFraction = freeFraction,
            .streamArea = streamShare * freeFraction * openArea,
            .areaRatio = faceArea / openArea,
            .matrixMass = matrixMass,
            .wheelWeight = wheelWeightOf(record, matrixMass / freeFraction, flatFoilMass),
            .hasFreeFace = faceArea > 0 && freeFraction > 0 && openArea > 0};
}

}  // namespace quendo::wheel::inlined
