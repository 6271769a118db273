// Cost and mass of the rotor of construction 3. Lengths are in m.
#include "pricing/wheel/cost/matrix.hpp"

#include "wheel/rotor_geometry.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {
namespace {

// ---- The foil pack

struct Foil {
    int material;
    Real thicknessMm;    // with its coating
    Real flatFoilPerKg;  // of a coated foil; the corrugated one has the next price
    Real perKg;
    Real coatingDensity;  // kg/m³; 0 for plain foil
};

constexpr Foil foils[] = {
    {0, 0.05_s, 0, 3.188_s, 0},          // A
    {1, 0.07_s, 0, 4.959_s, 0},          // E
    {4, 0.1_s, 7.01_s, 7.01_s, 730},     // H
    {5, 0.1_s, 6.72_s, 6.72_s, 700},     // D
    {6, 0.075_s, 6.72_s, 3.188_s, 700},  // K
    {7, 0.1_s, 7.3_s, 7.3_s, 760},       // M
    {9, 0.075_s, 6.72_s, 3.188_s, 760},  // L
};

/// A triangle whose base is twice its height.
struct Channel {
    Real height;
    Real lengthRatio;  // of the corrugated foil to the flat one
};

Channel CALC_MATRIX_CHANNEL(Real wellHeight, const Foil& foil) {
    const Real thickness = foil.thicknessMm / 1000;
    const Real height = wellHeight - 2 * thickness;
    return {height, 2 * SQR(square(height) + square(height)) / (2 * height)};
}

struct FoilMasses {
    Real coated;  // kg, the flat foil with its coating
    Real aluminium;
};

/// `gauge` is the thickness of each layer: the two foils and the coating.
FoilMasses weighFoil(const WHEEL_PRICE_RECORD& wheel, Real hub, const Channel& channel, Real gauge,
                     Real coatingDensity) {
    const Real face = pi / 4 * (square(wheel.rotorDiameter - 6.0_d / 1000) - square(hub));
    const bool isCoated = coatingDensity > 0;
    const Real channelCount = face / ((isCoated ? 3 : 2) * gauge + channel.height);
    const Real area = wheel.rotorDepth * channelCount;
    const Extended flatFoil = area * aluminiumDensity * gauge;
    if (!isCoated) return {0, flatFoil * (channel.lengthRatio + 1)};
    return {area * coatingDensity * gauge + flatFoil, flatFoil * channel.lengthRatio};
}

/// Hours at the winding machine.
Real CALC_MATRIX_LABOUR(Real diameter, Real hub, Real channelHeight, Real gauge) {
    return ((square(diameter - 0.006_s) - square(hub)) * 0.022_s / (2 * gauge + channelHeight) + 16) / 60;
}

// Further hours, by the diameter
constexpr Band assemblyHours[] = {{{0.5, 1.5}, 1.2_s}, {{above(1.5), 2.575}, 1.69_s}};
constexpr Band finishingHours[] = {{upTo(1.2), 0.42_s}, {anySize, 0.58_s}};

/// The foil and all labour. Material 1 is costed with a stronger foil than it is weighed with, and material 9 with
/// the coating of material 6.
Item foilPack(const WHEEL_PRICE_RECORD& wheel, Real nominalDiameter, Real hub, const Foil& foil,
              const Channel& channel) {
    const Real gauge = GET_FOIL_THICKNESS(0.05_s, wheel.wheelConstructionCode) / 1000;
    const Real costedGauge = foil.material == MATERIAL_PLAIN_E ? Real(foil.thicknessMm / 1000) : gauge;
    const Real costedDensity = foil.material == MATERIAL_HYBRID_SIEVE ? Real(700) : foil.coatingDensity;
    const FoilMasses weighed = weighFoil(wheel, hub, channel, gauge, foil.coatingDensity);
    const FoilMasses costed = weighFoil(wheel, hub, channel, costedGauge, costedDensity);

    const Real foilCost = foil.flatFoilPerKg * costed.coated + foil.perKg * costed.aluminium;
    const Real labour = labourCostPerHour * (CALC_MATRIX_LABOUR(wheel.rotorDiameter, hub, channel.height, costedGauge) +
                                             0.09_s + bandValue(assemblyHours, nominalDiameter) +
                                             bandValue(finishingHours, nominalDiameter) + 0.25_s);
    return {foilCost + labour, weighed.coated + weighed.aluminium};
}

// ---- The hub

/// A hub has a pair of ends, a tube and a shaft.
struct Hub {
    bool isLarge;
    Range rotorDiameters;
    Real diameter;
    Real tubeCost;
    Real tubeMass;
};

constexpr Hub smallHub{false, {0.5, below(1.2)}, 0.09_s, 4.804_s, 0.703_s};
constexpr Hub largeHub{true, {1.2, 2.6}, 0.18_s, 11.883_s, 1.378_s};

/// Costs or masses of the fittings of one hub.
struct Fittings {
    Real verticalEnd, horizontalEnd, shaft;

    Extended sum(int orientation) const { return 2 * (orientation == VERTICAL ? verticalEnd : horizontalEnd) + shaft; }
};

struct FittingRow {
    CodeSet codes;
    Fittings ofSmallHub, ofLargeHub;
};

/// By the casing construction
constexpr FittingRow fittingCosts[] = {
    {{2}, {7.126_s, 11.259_s, 2.953_s}, {16.148_s, 22.947_s, 3.317_s}},
    {{7}, {33.01_s, 40, 14.045_s}, {114.23_s, 116.3_s, 19.87_s}},
};

/// By the material
constexpr FittingRow fittingMasses[] = {
    {{0, 6, 9}, {0.251_s, 0.251_s, 0.463_s}, {1.53_s, 1.659_s, 1.153_s}},
    {{1}, {0.248_s, 0.248_s, 0.4757_s}, {1.534_s, 2.22_s, 1.172_s}},
    {{4, 5, 7}, {0.251_s, 0.251_s, 0}, {1.53_s, 1.659_s, 0}},
};

const Hub* findHub(Real nominalDiameter) {
    if (smallHub.rotorDiameters.contains(nominalDiameter)) return &smallHub;
    return largeHub.rotorDiameters.contains(nominalDiameter) ? &largeHub : nullptr;
}

Item hubItem(const WHEEL_PRICE_RECORD& wheel, const Hub& hub) {
    const auto fittings = [&](std::span<const FittingRow> table, int code) -> Extended {
        const FittingRow* row = findRowWhere(table, [&](const FittingRow& r) { return r.codes.contains(code); });
        return row ? (hub.isLarge ? row->ofLargeHub : row->ofSmallHub).sum(wheel.orientation) : 0;
    };
    return {hub.tubeCost + fittings(fittingCosts, builtCasingConstruction(wheel)),
            hub.tubeMass + fittings(fittingMasses, wheel.rotorMaterialCode)};
}

// ---- Spokes, rim band and strips

constexpr Real spokeCostPerMetre = 1.203_s;
constexpr Real bandCostPerKg = 2.77_s;
constexpr Real stripCostPerKg = 7.4_s;

// By the diameter
constexpr Band horizontalSpokeCounts[] = {{upTo(below(1.5)), 8}, {anySize, 16}};
constexpr Band verticalSpokeCounts[] = {{upTo(0.8), 4}, {upTo(1.5), 8}, {anySize, 16}};

/// Hub, spokes and rim band.
Item structure(const WHEEL_PRICE_RECORD& wheel, Real nominalDiameter, const Hub& hub) {
    const bool isVertical = wheel.orientation == VERTICAL;
    const Real spokeCount = isVertical ? bandValue(verticalSpokeCounts, nominalDiameter)
                                       : bandValue(horizontalSpokeCounts, nominalDiameter);
    const Real spokeLength = (wheel.rotorDiameter - hub.diameter) / 2;
    const bool weighsSpokes = isVertical || hub.isLarge;
    const Real spokeMass = weighsSpokes ? aluminiumDensity * spokeCount * 0.005_s * 0.035_s * spokeLength : 0;
    const Real bandMass = 0.003_s * 0.2_s * pi * wheel.rotorDiameter * aluminiumDensity;

    const Item hubParts = hubItem(wheel, hub);
    return {hubParts.cost + spokeCostPerMetre * spokeCount * spokeLength + bandCostPerKg * bandMass,
            hubParts.mass + spokeMass + bandMass};
}

/// Horizontal rotors and sorption rotors have strips. They count with the large hub from 1.1 m on.
Real CALC_STRIP_MASS(const WHEEL_PRICE_RECORD& wheel, Real nominalDiameter, Real channelHeight) {
    if (wheel.orientation != HORIZONTAL && !heavyMaterials.contains(wheel.rotorMaterialCode)) return 0;
    Real hub = 0;
    if (nominalDiameter >= 0.5) hub = wheel.rotorDiameter < 1.1 ? smallHub.diameter : largeHub.diameter;
    const Real channelCount = pi / 4 * (square(wheel.rotorDiameter - 0.006_s) - square(hub)) / channelHeight;
    return 4 * channelCount * (10.0_d / 1000) * (0.1_s / 1000) * 960;
}

}  // namespace

std::optional<Item> CALC_MATRIX_COST_AND_MASS(const WHEEL_PRICE_RECORD& wheel) {
    const Foil* foil = findRowBy(foils, &Foil::material, wheel.rotorMaterialCode);
    if (!foil) return std::nullopt;
    const Real nominalDiameter = ROUND(wheel.rotorDiameter, 6);
    const Hub* hub = findHub(nominalDiameter);
    const Channel channel = CALC_MATRIX_CHANNEL(wheel.wellHeight, *foil);
    const bool hasOrientation = isOneOf(wheel.orientation, HORIZONTAL, VERTICAL);

    const Item pack = foilPack(wheel, nominalDiameter, hub ? hub->diameter : Real(0), *foil, channel);
    const Item frame = hub && hasOrientation ? structure(wheel, nominalDiameter, *hub) : Item{};
    const Real stripMass = CALC_STRIP_MASS(wheel, nominalDiameter, channel.height);
    const Real stripCost = hasOrientation ? stripCostPerKg * stripMass : 0;
    return Item{pack.cost + frame.cost + stripCost, pack.mass + frame.mass + stripMass};
}

}  // namespace quendo::wheelprice
