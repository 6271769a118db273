// The rotor of the detailed model: the materials on offer, the channel and the face.
#include "wheel/detailed/rotor.hpp"

#include <numbers>

#include "frame/tables.hpp"
#include "wheel/conditions.hpp"
#include "wheel/rotor_geometry.hpp"

namespace quendo::wheel::detailed {
namespace {

// The rows are filled by position, so a new material must follow the field order of
// MatrixMaterial. A sorption row needs a coating density above 0, because CALC_WHEEL_GEOMETRY
// divides by it.
constexpr MatrixMaterial matrixMaterials[] = {
    {MATERIAL_PLAIN_A, MaterialGroup::plain, 1400, 12, 0.00005, 0, 0},
    {MATERIAL_PLAIN_E, MaterialGroup::plain, 1400, 12, 0.00005, 0, 0},
    {MATERIAL_HYBRID_K, MaterialGroup::hybrid, 1400, 12, 0.000075, 700, 0},
    {MATERIAL_HYBRID_SIEVE, MaterialGroup::hybrid, 1400, 12, 0.000075, 700, 0},
    {MATERIAL_SORPTION_H, MaterialGroup::sorption, 1600, 17, 0.0001, 730, 1},
    {MATERIAL_SORPTION_S, MaterialGroup::sorption, 1600, 17, 0.0001, 700, 1},
    {MATERIAL_SORPTION_MS, MaterialGroup::sorption, 1600, 25, 0.0001, 760, 0.2},
};
constexpr Choice offeredWellHeights = {1400, 1600, 1800, 2000, 2200, 2500};  // µm

// Laminar flow in a triangular duct (Shah and London's figures), as multiples of those of a flat one.
// The fits of a low triangle run over height / base, those of a tall one over base / height.
constexpr Real lowFrictionFit[] = {1, -0.0115, 1.7099, -4.3394, 4.2732, -1.5817, 0.0599};
constexpr Real lowNusseltFit[] = {1, 0.7139, 2.954, -7.8785, 5.645, 0.2144, -1.1387};
constexpr Real tallFrictionFit[] = {1, 0.2595, -0.2046, 0.0522};
constexpr Real tallNusseltFit[] = {1, 1.2489, -1.0559, 0.2515, 0.152, -0.0901};

// The base width of the triangle in m. A plain or sorption well of 1600 µm gives 2 * (0.0016 -
// 0.0001) = 0.003; a hybrid channel is twice as wide as its inner height.
Real channelBaseOf(const MatrixMaterial& material, Real wellHeight, Real innerHeight) {
    // This comes first because the fixed base holds for every group, hybrid included.
    if (micrometresOf(wellHeight) == 2200) return 0.0048;
    return material.group == MaterialGroup::hybrid ? 2 * innerHeight : 2 * ROUND(wellHeight - 0.0001, 5);
}

// Takes the foil layers off both ends of the well, then derives the rest from an isosceles
// triangle. A plain 1400 µm well that is not spoked has height 0.0013, base 0.0026 and sides of
// 0.00184 m, hence a hydraulic diameter of about 0.00108 m and a wall ratio of 1.414.
ChannelGeometry CALC_CHANNEL_GEOMETRY(const WHEEL_INPUTS& inputs, const MatrixMaterial& material) {
    constexpr Real spokedLayerThickness = 0.00007;
    const bool isSpoked = INT(inputs.wheelConstructionCode) == CONSTRUCTION_SPOKED;
    const Real wellHeight = ROUND(inputs.wellHeight, 6);
    // A spoked wheel uses its own layer thickness whatever the material: 1400 µm leave 1260 µm,
    // where a hybrid layer would leave 1250.
    const Real height = ROUND(wellHeight - 2 * (isSpoked ? spokedLayerThickness : material.layerThickness), 6);
    const Real base = channelBaseOf(material, wellHeight, height);

    const Real side = SQR(square(height) + square(base / 2));
    const Real area = base * height / 2;
    const Real perimeter = base + 2 * side;
    const Real aspect = height / base;
    // Choosing by aspect keeps the argument of each fit at 1 or below, since the tall fits take
    // the reciprocal.
    const bool isLow = aspect <= 1;
    return {
        .channelInnerHeight = height,
        .channelPerimeter = perimeter,
        .hydraulicDiameter = 4 * area / perimeter,
        .frictionFactorReynolds =
            12 * (isLow ? polynomial(aspect, lowFrictionFit) : polynomial(1 / aspect, tallFrictionFit)),
        .nusseltNumber = 2.059 * (isLow ? polynomial(aspect, lowNusseltFit) : polynomial(1 / aspect, tallNusseltFit)),
        .wallLengthRatio = 2 * side / base,
        .channelArea = area};
}

Real hubDiameterOf(const WHEEL_INPUTS& inputs) {
    if (inputs.wheelConstructionCode == CONSTRUCTION_SPOKED) return 0.286;
    if (inputs.wheelConstructionCode == CONSTRUCTION_SMALL) return inputs.rotorDiameter > 0.5 ? 0.07 : 0.04;
    // Rounding to the micrometre keeps floating-point noise from moving a diameter across a band
    // edge. Exactly 1.2 m belongs to the larger hub.
    const Real diameter = ROUND(inputs.rotorDiameter, 6);
    if (from(0.5).below(1.2).contains(diameter)) return 0.09;
    // Beyond 2.6 m, as below 0.5 m, the hub is 0 and nothing is taken out of the middle of the
    // face.
    return from(1.2).upTo(2.6).contains(diameter) ? 0.18 : 0;
}

/// The face of the wound matrix, m²: without rim, hub and spokes.
Real grossFaceAreaOf(const WHEEL_INPUTS& inputs) {
    constexpr Real spokeWidth = 0.02;
    const Real diameter = inputs.rotorDiameter;
    const Real hub = hubDiameterOf(inputs);
    const Real ring = std::numbers::pi_v<Extended> / 4 * (square(diameter - 0.006) - square(hub));
    if (inputs.wheelConstructionCode != CONSTRUCTION_SPOKED) return ring;
    const int spokes = diameter >= 1.9 ? 8 : 4;
    // Each spoke is a rectangle from hub to full diameter. At 2 m, 8 spokes cover 8 * 0.02 * (2 -
    // 0.286) / 2 = 0.137 m².
    return ring - spokes * (spokeWidth * (diameter - hub) / 2);
}

/// The share of the face through which one stream flows.
Real streamShareOf(const WHEEL_INPUTS& inputs) {
    // With any other construction the fixed sector blocks nothing, and each stream keeps half the
    // face.
    const bool hasFixedSector = inputs.blockedFaceCode == BLOCKED_FIXED_SECTOR &&
                                isOneOf(inputs.wheelConstructionCode, CONSTRUCTION_STANDARD, CONSTRUCTION_SPOKED);
    Real blocked = 0;
    if (hasFixedSector) blocked = 5.0_d / 180;
    if (storeInt16(inputs.blockedFaceCode) == BLOCKED_PERCENTAGE) blocked = inputs.blockedFacePercent / 100;
    // What is left open is halved between the streams: a 5° sector in each 180° gives 0.486, a
    // blocked 10 % gives 0.45.
    return (1 - blocked) / 2;
}

/// Thicknesses in m.
struct Foil {
    Real aluminium, coating;
    Real layer;  // what counts towards the pitch of the winding
};

// A hybrid foil is the same for every construction, and its coating does not count towards the
// pitch. A sorption coating is as thick as its foil, so its layer counts double.
Foil foilOf(const WHEEL_INPUTS& inputs, MaterialGroup group) {
    if (group == MaterialGroup::hybrid) return {0.00005, 0.000025, 0.00005};
    const Real thickness = ROUND(GET_FOIL_THICKNESS(0.05, storeInt16(inputs.wheelConstructionCode)) / 1000, 7);
    return group == MaterialGroup::plain ? Foil{thickness, 0, thickness} : Foil{thickness, thickness, 2 * thickness};
}

// Face area over winding pitch gives the wound length of flat foil; times the depth, its area.
// Masses follow from that area, and cross-sections from the masses. The depth must be above 0,
// which offeredMaterialOf ensures.
WheelGeometry CALC_WHEEL_GEOMETRY(const WHEEL_INPUTS& inputs, const MatrixMaterial& material,
                                  const ChannelGeometry& channel) {
    const Real depth = inputs.rotorDepth;
    const Real grossFaceArea = grossFaceAreaOf(inputs);
    const Foil foil = foilOf(inputs, material.group);
    const bool isFullyCoated = material.group == MaterialGroup::sorption;

    // A hybrid matrix has its coating on half of the flat foil only.
    const Real flatFoilArea = depth * grossFaceArea / (channel.channelInnerHeight + 2 * foil.layer);
    // Per m² of flat foil: the flat foil itself plus the longer corrugated one.
    const Extended foilPerFlatFoil = 1 + channel.wallLengthRatio;
    const Real aluminiumMass = flatFoilArea * aluminiumDensity * foil.aluminium * foilPerFlatFoil;
    const Real coatingMass =
        flatFoilArea * material.coatingDensity * foil.coating * (isFullyCoated ? foilPerFlatFoil : 0.5);

    const Extended aluminiumSection = aluminiumMass / (aluminiumDensity * depth);
    // The condition also keeps plain materials, whose coating density is 0, out of the division.
    const Extended coatingSection = isFullyCoated ? coatingMass / (material.coatingDensity * depth) : 0;
    const Real openArea = grossFaceArea - aluminiumSection;
    // Only whole channels count, so the transfer area grows in steps of one channel.
    const Real channelCount = INT(openArea / channel.channelArea);
    const Real share = streamShareOf(inputs);
    return {.transferArea = share * depth * channelCount * channel.channelPerimeter,
            .faceArea = share * grossFaceArea,
            .freeFlowArea = share * (openArea - 0.6 * coatingSection),
            .solidFaceArea = aluminiumSection + material.coatingInWall * coatingSection,
            .coatingMass = coatingMass,
            .matrixMass = coatingMass + aluminiumMass};
}

/// The row of the material, if it is offered with the well height and the depth of the inputs.
const MatrixMaterial* offeredMaterialOf(const WHEEL_INPUTS& inputs) {
    const MatrixMaterial* material =
        findRowBy(matrixMaterials, &MatrixMaterial::code, storeInt16(inputs.rotorMaterialCode));
    const int wellHeight = micrometresOf(inputs.wellHeight);
    // The null test must stay first, as the last condition reads the row. A 1400 µm well passes
    // for plain and hybrid materials but not for sorption ones, which start at 1600.
    if (!material || !offeredWellHeights.contains(wellHeight) || wellHeight < material->smallestWellHeight) {
        return nullptr;
    }
    // A rotor without depth has no channels for the air to pass.
    return inputs.rotorDepth > 0 ? material : nullptr;
}

}  // namespace

bool isRotorOffered(const WHEEL_INPUTS& inputs) { return offeredMaterialOf(inputs) != nullptr; }

// Uses the same test as isRotorOffered, so the two cannot disagree. The channel is calculated
// before the wheel, which needs its height, area and perimeter. A speed that rounds to 0 means the
// material's default: 0.4 rpm becomes 12 for a plain rotor, while 0.6 stays 0.6.
std::optional<Rotor> findOfferedRotor(const WHEEL_INPUTS& inputs) {
    const MatrixMaterial* material = offeredMaterialOf(inputs);
    if (!material) return {};

    const ChannelGeometry channel = CALC_CHANNEL_GEOMETRY(inputs, *material);
    return Rotor{.material = *material,
                 .wellHeight = micrometresOf(inputs.wellHeight),
                 .fineWellHeight = micrometresOf(inputs.wellHeight, 5),
                 .speed = ROUND(inputs.rotorSpeed, 0) == 0 ? material->defaultSpeed : inputs.rotorSpeed,
                 .channel = channel,
                 .geometry = CALC_WHEEL_GEOMETRY(inputs, *material, channel)};
}

}  // namespace quendo::wheel::detailed
