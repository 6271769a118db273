// The choice between the two price models of a wheel, and the check of their answer.
#include "pricing/wheel/wheel_price.hpp"

#include "pricing/net_price.hpp"
#include "pricing/wheel/cost/cost_model.hpp"
#include "pricing/wheel/parts/part_price_model.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo {

// Sends a request to one of the two price models and then judges the answer. A refusal carries no
// figures, whereas an implausible result keeps its figures and only changes its code.
Refusable<WheelPrice> priceWheel(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call) {
    if (inputs.rotorMaterialCode == MATERIAL_HYBRID_SIEVE && inputs.wheelConstructionCode == CONSTRUCTION_SPOKED) {
        return Refusal{CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED};
    }
    Refusable<WheelPrice> price = storeInt16(inputs.wheelConstructionCode) == CONSTRUCTION_STANDARD
                                      ? wheelprice::CALC_WHEEL_PRICE_BY_COST(inputs)
                                      : wheelprice::priceWheelByParts(inputs, call);
    if (price.isRefused()) return price;
    // Comes after the model, so a refusal by the model is reported ahead of a bad discount.
    if (!isGrantedDiscount(inputs.discountPercent)) return Refusal{CODE_COMBINATION_NOT_AVAILABLE};

    WHEEL_PRICE_RESULTS& results = price->results;
    // A NaN price would pass the comparison with 0, hence the separate test for finite figures.
    // The code written here replaces a warning such as 1001.
    if (!hasFiniteFigures(results) || results.rotorPrice <= 0) results.resultCode = CODE_INTERNAL_ERROR;
    return price;
}

bool isSmallRotorWithoutCasing(const WHEEL_PRICE_INPUTS& inputs) {
    return inputs.wheelConstructionCode == CONSTRUCTION_SMALL && inputs.casingCode == 0;
}

}  // namespace quendo
