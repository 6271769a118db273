// From the costs of rotor, casing and equipment to the price of the wheel, with the warnings about its range.
#include "pricing/wheel/cost/cost_model.hpp"

#include "pricing/net_price.hpp"
#include "pricing/price_factors.hpp"
#include "pricing/wheel/cost/article_code.hpp"
#include "pricing/wheel/cost/casing.hpp"
#include "pricing/wheel/cost/equipment.hpp"
#include "pricing/wheel/cost/matrix.hpp"

namespace quendo::wheelprice {
namespace {

// The rates turn a cost into a price. They grow with the diameter in mm.
constexpr Linear lightMatrixRate{4.9625_s, 0.00044_s};
// The first number is the rate at 0 mm, the second its growth per mm: at 1200 mm this is 4.375 +
// 0.3 = 4.675.
constexpr Linear heavyMatrixRate{4.375_s, 0.00025_s};
constexpr Linear lightCasingRate{5.1675_s, 0.00037_s};
constexpr Linear heavyCasingRate{4.75_s, 0.0005_s};
constexpr Linear usualEquipmentRate{5.925_s, 0.00015_s};
// Without growth, so the diameter has no effect on the equipment rate of these types.
constexpr Linear equipmentRateOfTypes8To10And21{5.9_s, 0};

/// The casings above it are those of the large rotors of constructions 1 and 6.
constexpr int largestCasingCode = 10;

constexpr Extended rotorAloneFactor = 1.1_s;
constexpr Extended surchargeOfTypes16To20 = 400;
// Of the 400, about 333.33 is charged.
constexpr Real chargedShareOfSurcharge = 10.0_d / 12;

// Carries the amounts between the steps. They may have fractions until WRITE_WHEEL_COST_RESULTS
// rounds them.
struct Figures {
    Real price;
    Real netPrice;
    Real mass;  // kg
};

Figures CALC_WHEEL_COST_MODEL(const WHEEL_PRICE_INPUTS& inputs, const WHEEL_PRICE_RECORD& wheel, const Item& matrix,
                              const CasingSize& size) {
    const bool hasCasing = wheel.casingCode != NO_CASING;
    const Item casing = hasCasing ? costCasing(wheel, size) : Item{};
    // The casing has to be costed first, because one of the options weighs a share of the casing's
    // mass. Without a casing, no equipment is charged, whatever was ordered.
    const Item equipment = hasCasing ? costEquipment(inputs, wheel, size, casing.mass) : Item{};

    // Any material outside the heavy set gets the light rates.
    const bool isHeavy = heavyMaterials.contains(wheel.rotorMaterialCode);
    const Linear& matrixRate = isHeavy ? heavyMatrixRate : lightMatrixRate;
    const Linear& casingRate = isHeavy ? heavyCasingRate : lightCasingRate;
    const Linear& equipmentRate =
        types8To10And21.contains(wheel.rotorTypeCode) ? equipmentRateOfTypes8To10And21 : usualEquipmentRate;

    Real price = casingRate.at(wheel.diameterMm) * casing.cost + matrixRate.at(wheel.diameterMm) * matrix.cost +
                 equipmentRate.at(wheel.diameterMm) * equipment.cost;
    // The list factors make 1168 out of 1000. A rotor alone is raised after this rounding, to
    // 1284.8, so the price can have a fraction again.
    price = ROUND(withListFactors(price), 0);
    if (!hasCasing) price *= rotorAloneFactor;
    // The net price is taken here, before the rotor type surcharge, which is how that surcharge
    // escapes the discount.
    return {price, (1 - inputs.discountPercent / 100) * price, casing.mass + matrix.mass + equipment.mass};
}

/// No discount is given on it; only a wheel that is given away is spared.
void ADD_ROTOR_TYPE_SURCHARGE(int rotorType, Figures& figures, Real factor) {
    if (!IS_ROTOR_TYPE_16_TO_20(rotorType)) return;
    figures.price += surchargeOfTypes16To20 * factor;
    // With 10 % discount on 2000, the figures go from 2000 and 1800 to 2333.33 and 2133.33. A net
    // price of 0, as from a discount of 100 %, stays 0.
    if (figures.netPrice != 0) figures.netPrice += surchargeOfTypes16To20 * factor;
}

/// The drive of these types needs 0.1 m beside a small rotor.
bool isInPricedRange(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    if (!types5To7And11To15.contains(wheel.rotorTypeCode)) return true;
    const Real diameter = ROUND(wheel.rotorDiameter, 6);
    // A rotor outside the small range needs only a diameter within the larger one; its casing is
    // not looked at.
    if (!Range{0.5, 1.1}.contains(diameter)) return Range{1.1, 2.575}.contains(diameter);
    const Range roomy = from(ROUND(wheel.rotorDiameter + 0.1_s, 4));
    // Both sides must have the room: a 1 m rotor needs at least 1.1 m in width and in height. The
    // rounding on both sides of the comparison keeps a casing of just that size in range.
    return roomy.contains(ROUND(size.width, 4)) && roomy.contains(ROUND(size.height, 4));
}

/// The bounds are single-precision values: 1.8 m counts as large, and 1.2 m does not.
ResultCode CHECK_WHEEL_PRICE_VALIDITY(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    const Real diameter = ROUND(wheel.rotorDiameter, 4);
    // The first check that applies decides the code, so a large type 7 gets this one even if the
    // price option would give another. As a single-precision value 1.2 lies slightly above 1.2,
    // which lets a rotor of 1.2 m pass.
    if (wheel.rotorTypeCode == 7 && diameter >= 1.2_s) return CODE_WHEEL_PRICE_TYPE7_LARGE;
    if (wheel.priceOptionFlag == 1) {
        // Looks at the drive as ordered, not at the one builtDrive puts in its place.
        const bool hasUnsuitedDrive = isOneOf(wheel.rotorTypeCode, 8, 9) && wheel.driveCode == DRIVE_R;
        if (hasUnsuitedDrive && Range{0.5_s, 1.8_s}.contains(diameter)) return CODE_WHEEL_PRICE_OPTION_SMALL;
        if (Range{above(1.8_s), 2.575_s}.contains(diameter)) return CODE_WHEEL_PRICE_OPTION_LARGE;
    }
    return isInPricedRange(wheel, size) ? CODE_OK : CODE_WHEEL_PRICE_RANGE;
}

WHEEL_PRICE_RESULTS WRITE_WHEEL_COST_RESULTS(const WHEEL_PRICE_INPUTS& inputs, ResultCode code, const Figures& figures,
                                             const CasingSize& size) {
    WHEEL_PRICE_RESULTS results{code, inputs};
    // The inputs go back to the host as they came, except for this field.
    results.inputsEcho.reserved20 = 0;
    results.rotorPrice = ROUND(figures.price, 0);
    // Needs the rounded list price, so rotorPrice has to be set before it.
    results.rotorPriceNet = withinListPrice(ROUND(figures.netPrice, 0), results.rotorPrice);
    results.wheelMass = ROUND(figures.mass, 1);
    results.casingWidth = ROUND(size.width, 4);
    results.casingHeight = ROUND(size.height, 4);
    results.casingDepth = ROUND(size.depth, 3);
    return results;
}

}  // namespace

Refusable<WheelPrice> CALC_WHEEL_PRICE_BY_COST(const WHEEL_PRICE_INPUTS& inputs) {
    const WHEEL_PRICE_RECORD wheel = PACK_WHEEL_PRICE_RECORD(inputs);
    const std::optional<Item> matrix = CALC_MATRIX_COST_AND_MASS(wheel);
    const CasingSize size = CALC_COST_CASING_SIZE(wheel);
    const bool hasCasing = wheel.casingCode != NO_CASING;
    // All refusals come before any costing. The test of matrix also protects its use below, and
    // the drive band is tested only with a casing, since a rotor alone gets no equipment.
    if (!matrix || wheel.casingCode > largestCasingCode || (hasCasing && !canLayDriveBand(wheel, size))) {
        return Refusal{CODE_COMBINATION_NOT_AVAILABLE};
    }

    Figures figures = CALC_WHEEL_COST_MODEL(inputs, wheel, *matrix, size);
    // Has to come before the results are written, as they are rounded from these figures.
    ADD_ROTOR_TYPE_SURCHARGE(wheel.rotorTypeCode, figures, chargedShareOfSurcharge);
    // A code from the validity check does not hold back the price: the host gets both, unlike with
    // a refusal.
    return WheelPrice{WRITE_WHEEL_COST_RESULTS(inputs, CHECK_WHEEL_PRICE_VALIDITY(wheel, size), figures, size),
                      BUILD_WHEEL_ARTICLE_CODE(wheel, size)};
}

}  // namespace quendo::wheelprice
