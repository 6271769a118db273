// Whether a plate rating hands back physics that an engineer can size a unit on.
#include "plate/conservation.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"

namespace quendo {
namespace {

// The fits of the saturated state and of the heat capacity spread by this much around the heat that a stream can
// give off or take up.
constexpr Real fitSpread = 0.01;

/// Each stream's heat flow against the most that it can exchange, and against the other's.
bool staysWithinInlets(const PLATE_RESULTS& results, Real balance) {
    const PLATE_INPUTS& inputs = results.inputsEcho;
    const Real hotInlet = inputs.hotInletTemperature;
    const Real coldInlet = inputs.coldInletTemperature;
    const Real hotEnthalpy = CALC_ENTHALPY(hotInlet, inputs.hotWaterContent);
    const Real coldEnthalpy = CALC_ENTHALPY(coldInlet, inputs.coldWaterContent);

    // The exhaust air gives off the most when it leaves at the supply inlet, saturated at most.
    Real coldestWater = inputs.hotWaterContent;
    if (hotInlet > coldInlet) {
        coldestWater = GET_SMALLER(coldestWater, CALC_HUMIDITY_RATIO(coldInlet, 100, inputs.inletAirPressure));
    }
    const Real hotLimit = inputs.hotFlow * (hotEnthalpy - CALC_ENTHALPY(coldInlet, coldestWater));
    const Real coldLimit = inputs.coldFlow * (CALC_ENTHALPY(hotInlet, inputs.coldWaterContent) - coldEnthalpy);
    const Real givenOff =
        inputs.hotFlow * (hotEnthalpy - CALC_ENTHALPY(results.hotOutletTemperature, results.hotOutletWaterContent));
    const Real takenUp =
        inputs.coldFlow * (CALC_ENTHALPY(results.coldOutletTemperature, inputs.coldWaterContent) - coldEnthalpy);
    return givenOff / hotLimit <= 1 + fitSpread && takenUp / coldLimit <= 1 + fitSpread &&
           takenUp / hotLimit <= 1 + balance && givenOff / coldLimit <= 1 + balance &&
           isBalanced(givenOff, takenUp, balance);
}

/// Outlets within the inlets' span and efficiencies that are fractions; air that moves and loses pressure on its way,
/// though not more than it has.
bool hasSoundFigures(const PLATE_RESULTS& results) {
    const PLATE_INPUTS& inputs = results.inputsEcho;
    const auto isWithinInletTemperatures = [&inputs](Real outlet) {
        return isWithinInlets(outlet, inputs.hotInletTemperature, inputs.coldInletTemperature);
    };
    const bool hasOutletsWithin = isWithinInletTemperatures(results.hotOutletTemperature) &&
                                  isWithinInletTemperatures(results.coldOutletTemperature) &&
                                  isFraction(results.hotEfficiency) && isFraction(results.coldEfficiency);
    const bool losesPressure = inputs.hotStaticPressure - results.hotOutletPressure > 0 &&
                               inputs.coldStaticPressure - results.coldOutletPressure > 0 &&
                               inputs.hotStaticPressure - results.hotOutletPressureCorrected > 0 &&
                               inputs.coldStaticPressure - results.coldOutletPressureCorrected > 0;
    // No air leaves at an absolute pressure of 0 or less: a loss that large means the pack cannot pass the flow.
    const bool leavesWithPressure =
        inputs.inletAirPressure + GET_SMALLER(results.hotOutletPressure, results.coldOutletPressure) > 0;
    const bool moves = results.hotChannelVelocity > 0 && results.coldChannelVelocity > 0 &&
                       results.hotFaceVelocity > 0 && results.coldFaceVelocity > 0;
    return hasOutletsWithin && losesPressure && leavesWithPressure && moves;
}

}  // namespace

bool conservesHeatAndWater(const PLATE_RESULTS& results, Real balance) {
    const PLATE_INPUTS& inputs = results.inputsEcho;
    const bool keepsWater = results.condensateFlow >= 0 && results.coldOutletWaterContent >= 0 &&
                            isWithinSpan(results.hotOutletWaterContent, 0, inputs.hotWaterContent);
    return hasSoundFigures(results) && keepsWater && staysWithinInlets(results, balance);
}

}  // namespace quendo
