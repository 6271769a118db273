// The choice between the two price models of a wheel, and the check of their answer.
#include "pricing/wheel/wheel_price.hpp"

#include "pricing/wheel/cost/cost_model.hpp"
#include "pricing/wheel/parts/part_price_model.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo {

WheelPrice priceWheel(const WHEEL_PRICE_INPUTS& inputs, CALL_STATE& call) {
    if (inputs.rotorMaterialCode == MATERIAL_HYBRID_SIEVE && inputs.wheelConstructionCode == CONSTRUCTION_SPOKED) {
        return {REPORT_ERROR<WHEEL_PRICE_RESULTS>(CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED, call)};
    }
    std::optional<WheelPrice> price = storeInt16(inputs.wheelConstructionCode) == CONSTRUCTION_STANDARD
                                          ? wheelprice::CALC_WHEEL_PRICE_BY_COST(inputs)
                                          : wheelprice::priceWheelByParts(inputs, call);
    if (!price) return {REPORT_ERROR<WHEEL_PRICE_RESULTS>(CODE_COMBINATION_NOT_AVAILABLE, call)};
    if (price->orderCode.empty()) return std::move(*price);  // refused

    WHEEL_PRICE_RESULTS& results = price->results;
    if (!hasFiniteFigures(results) || results.rotorPrice <= 0) results.resultCode = CODE_INTERNAL_ERROR;
    return std::move(*price);
}

bool isSmallRotorWithoutCasing(const WHEEL_PRICE_INPUTS& inputs) {
    return inputs.wheelConstructionCode == CONSTRUCTION_SMALL && inputs.casingCode == 0;
}

}  // namespace quendo
