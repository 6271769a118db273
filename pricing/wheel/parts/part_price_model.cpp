// From the prices of the parts to the list and net prices of rotor and casing.
#include "pricing/wheel/parts/part_price_model.hpp"

#include "frame/number_text.hpp"
#include "pricing/net_price.hpp"
#include "pricing/price_factors.hpp"
#include "pricing/wheel/parts/casing.hpp"
#include "pricing/wheel/parts/equipment.hpp"
#include "pricing/wheel/parts/order_code.hpp"
#include "pricing/wheel/parts/rotor.hpp"
#include "pricing/wheel/price_tables.hpp"
#include "wheel/wheel_codes.hpp"
#include "wheel/wheel_records.hpp"

namespace quendo::wheelprice {
namespace {

constexpr Extended construction5Factor = 1.1_s;
constexpr Extended construction6Factor = 1.15_s;

/// For casing construction 7 on a large rotor, by the diameter in mm
constexpr Band eqCasingSurcharges[] = {
    {from(2800), 600},
    {anySize, 500},
};

/// The prices are whole amounts before the list factors.
struct Summary {
    Real rotorPrice;
    Real casingPrice;
    Real mass;  // kg
    CasingSize size;
};

/// The small rotor of the hybrid with molecular sieve costs what that of the other hybrid does.
WHEEL_PRICE_RECORD wheelAsPriced(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call) {
    WHEEL_PRICE_RECORD wheel = PACK_WHEEL_PRICE_RECORD(inputs);
    call.gMaterial9AsMaterial6 =
        wheel.wheelConstructionCode == CONSTRUCTION_SMALL && inputs.rotorMaterialCode == MATERIAL_HYBRID_SIEVE;
    if (call.gMaterial9AsMaterial6) wheel.rotorMaterialCode = MATERIAL_HYBRID_K;
    return wheel;
}

Real withCostFactor(Real price, int construction) {
    const Real raised = price * Real(costFactor);
    return roundedAsFormatted(raised * (construction == CONSTRUCTION_SMALL ? construction5Factor : 1), "#######");
}

void ADD_EQ_CASING_SURCHARGE(Summary& summary, Real diameterMm) {
    summary.casingPrice += bandValue(eqCasingSurcharges, diameterMm);
}

WHEEL_PRICE_RESULTS WRITE_WHEEL_PRICE_RESULTS(const WHEEL_PRICE_INPUTS& inputs, const Summary& summary) {
    const auto listPrice = [&](Real price) -> Real {
        const Real listed = ROUND(withListFactors(price), 0);
        if (inputs.wheelConstructionCode != CONSTRUCTION_SPOKED) return listed;
        return ROUND(construction6Factor * listed, 0);
    };
    const auto netPrice = [&](Real listed) -> Real {
        if (!(inputs.discountPercent > 0)) return listed;  // this model ignores a discount below 0
        return withinListPrice((100 - inputs.discountPercent) * listed / 100, listed);
    };

    WHEEL_PRICE_RESULTS results{};
    results.inputsEcho = inputs;
    results.inputsEcho.priceOptionFlag = results.inputsEcho.reserved20 = 0;
    if (inputs.rotorTypeCode > 15) results.inputsEcho.rotorTypeCode = 6;  // not what was priced, but what hosts expect
    results.rotorPrice = listPrice(summary.rotorPrice);
    results.rotorPriceNet = netPrice(results.rotorPrice);
    results.casingPrice = listPrice(summary.casingPrice);
    results.casingPriceNet = netPrice(results.casingPrice);
    results.wheelMass = summary.mass;
    results.casingWidth = summary.size.width;
    results.casingHeight = summary.size.height;
    results.casingDepth = summary.size.depth;
    return results;
}

}  // namespace

Refusable<WheelPrice> priceWheelByParts(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call) {
    constexpr Refusal notAvailable{CODE_COMBINATION_NOT_AVAILABLE};
    // This model does not round the construction code: 5.2 is none.
    if (inputs.wheelConstructionCode != INT(inputs.wheelConstructionCode)) return notAvailable;
    const WHEEL_PRICE_RECORD wheel = wheelAsPriced(inputs, call);
    const int construction = wheel.wheelConstructionCode;
    const std::optional<PricedRotor> rotor = priceRotor(wheel);
    if (!rotor) return notAvailable;

    const Casing casing = chooseCasing(wheel, inputs.casingCode != NO_CASING);
    // The casings above 10 are made for constructions 1 and 6 only.
    if (casing.family == CasingFamily::none && !isRotorAlone(casing)) return notAvailable;
    if (!holdsRotor(casing, wheel.rotorDiameter)) return notAvailable;
    if (!hasCasingPrice(casing, wheel.diameterMm)) return Refusal{CODE_WHEEL_NOT_OFFERED};
    const Real casingPart = casingPrice(casing, wheel) + equipmentPrice(wheel, casing);
    const Real mass = casingMass(casing, wheel) + rotor->mass;
    Summary summary{
        .rotorPrice = withCostFactor(rotor->price, construction),
        .casingPrice = withCostFactor(casingPart, construction),
        .mass = roundedAsFormatted(mass, "####.#"),
        .size = casingSize(casing, wheel.diameterMm),
    };
    if ((construction == CONSTRUCTION_SPOKED || casing.family == CasingFamily::Q) &&
        wheel.casingConstructionCode == 7) {
        ADD_EQ_CASING_SURCHARGE(summary, wheel.diameterMm);
    }
    return WheelPrice{WRITE_WHEEL_PRICE_RESULTS(inputs, summary),
                      BUILD_WHEEL_ORDER_CODE(wheel, rotor->depth, casing, summary.size, call)};
}

}  // namespace quendo::wheelprice
