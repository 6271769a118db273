// The final result code of the detailed model: refusals of the inputs, and warnings about the results.
#include "wheel/detailed/result_check.hpp"

#include <algorithm>

#include "frame/tables.hpp"
#include "wheel/detailed/model_state.hpp"

namespace quendo::wheel::detailed {
namespace {

struct DiameterRange {
    WHEEL_CONSTRUCTION_CODE construction;
    Band diameter;  // m
};
// The ranges overlap, so the diameter alone does not tell the construction: 2 m is offered both as
// standard and as spoked, 3 m only as spoked.
constexpr DiameterRange diameterRanges[] = {
    {CONSTRUCTION_SMALL, from(0.2).upTo(0.5)},
    {CONSTRUCTION_STANDARD, from(0.5).upTo(2.575)},
    {CONSTRUCTION_SPOKED, from(1.6).upTo(3.8)},
};

/// The losses of both streams, for the actual air and for standard air, Pa.
using Losses = std::array<Real, 4>;

// Needs the outlet pressures already set in `results`. Only the size of each difference counts, so
// an outlet above its inlet is rated like one below.
Losses lossesOf(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results) {
    return {ABS(results.exhaustOutletPressureStandard - inputs.exhaustInletPressure),
            ABS(results.exhaustOutletPressure - inputs.exhaustInletPressure),
            ABS(results.supplyOutletPressureStandard - inputs.supplyInletPressure),
            ABS(results.supplyOutletPressure - inputs.supplyInletPressure)};
}

bool IS_ANY_PRESSURE_LOSS_AT_LEAST(const Losses& losses, int limit) {
    return std::any_of(losses.begin(), losses.end(), [&](Real loss) { return loss >= limit; });
}

// The first warning that fits wins: a high loss hides condensate, and condensate hides a low loss.
ResultCode warningOf(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results) {
    const Losses losses = lossesOf(inputs, results);
    const Real construction = inputs.wheelConstructionCode;
    // With other construction codes the upper limits are not tested, but the warnings below still
    // are.
    if (isOneOf(construction, CONSTRUCTION_STANDARD, CONSTRUCTION_SMALL, CONSTRUCTION_SPOKED)) {
        const bool isLarge = construction == CONSTRUCTION_SPOKED || Real(ROUND(inputs.rotorDiameter, 4)) > 1.6;
        // Tested before the limit of 300, so a large wheel at 320 Pa also gets this code. A
        // standard wheel of 1.2 m at 270 Pa passes both tests.
        if (isLarge && IS_ANY_PRESSURE_LOSS_AT_LEAST(losses, 250)) return CODE_WHEEL_PRESSURE_LOSS_OVER_250;
        if (IS_ANY_PRESSURE_LOSS_AT_LEAST(losses, 300)) return CODE_WHEEL_PRESSURE_LOSS_OVER_300;
    }
    if (results.condensateFlow > 0) {
        // Equal flows at 5 and -15 °C have a mean of -5 °C and give frost; at 20 and -10 °C the
        // mean is 5 °C and the code is condensation.
        return flowWeightedTemperatureOf(inputs) < 0 ? CODE_WHEEL_FROST : CODE_WHEEL_CONDENSATION;
    }
    // One low loss among the four is enough, and exactly 50 Pa counts as low.
    const bool isAnyLossLow = std::any_of(losses.begin(), losses.end(), [](Real loss) { return loss <= 50; });
    return isAnyLossLow ? CODE_WHEEL_PRESSURE_LOSS_TOO_LOW : CODE_OK;
}

}  // namespace

// A construction without a row in the table is not offered at any diameter. The diameter is
// rounded to whole millimetres first, so that smaller deviations do not decide at a bound.
bool isDiameterOffered(const WHEEL_INPUTS& inputs) {
    const DiameterRange* range =
        findRowBy(diameterRanges, &DiameterRange::construction, storeInt16(inputs.wheelConstructionCode));
    return range && range->diameter.contains(Real(ROUND(inputs.rotorDiameter, 3)));
}

// The order ranks the codes: a wheel that is not offered comes before oversaturated inlets, the
// supply's before the exhaust's, and these before an internal error. Of the codes already in
// `results` only two are looked at; any other is replaced by what is found here.
ResultCode CHECK_WHEEL_RESULT(const WHEEL_INPUTS& inputs, const WHEEL_RESULTS& results) {
    const Sides<Air> inlets = inletsOf(inputs);
    if (results.resultCode == CODE_WHEEL_NOT_OFFERED || !isDiameterOffered(inputs)) return CODE_WHEEL_NOT_OFFERED;
    if (CALC_WHEEL_RELATIVE_HUMIDITY(inlets.supply, inputs.airPressure) > 1) return CODE_SUPPLY_AIR_OVERSATURATED;
    if (CALC_WHEEL_RELATIVE_HUMIDITY(inlets.exhaust, inputs.airPressure) > 1) return CODE_EXHAUST_AIR_OVERSATURATED;
    if (results.resultCode == CODE_INTERNAL_ERROR) return CODE_INTERNAL_ERROR;
    return warningOf(inputs, results);
}

}  // namespace quendo::wheel::detailed
