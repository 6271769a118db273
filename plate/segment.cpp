// Condensation on the wall of one segment.
#include "plate/segment.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo::segment {

// Wall temperature and hot coefficient depend on each other, so each pass finds the wall from the
// films, then the coefficient from that wall. Running out of passes is no failure: the last values
// are returned.
WetWall findWetWall(const WallIteration& iteration, const Films& films, Real vapourPressure, Real previousTemperature) {
    constexpr Real psychrometricFactor = 1520;  // K per bar of vapour pressure
    const Real hotMean = films.meanTemperature.hot;
    // At a trickle of air each pass overshoots further than the last.
    if (kelvinOf(GET_SMALLER(hotMean, films.meanTemperature.cold)) < 0) {
        throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
    }
    // Air holds no more vapour than saturation allows at its own temperature.
    const Real airVapour = GET_SMALLER(iteration.saturationPressure(hotMean), vapourPressure);

    Films wet = films;
    for (int pass = 1;; ++pass) {
        const Real wall = wallTemperatureOf(wet);
        // With this cap the wall never gives water back: where it could hold more vapour than the
        // air has, the difference is 0 and the plain film coefficient remains.
        const Real wallVapour = GET_SMALLER(iteration.saturationPressure(wall), airVapour);
        // With 0.02 bar in the air, 0.01 bar at the wall and 10 K between them, the factor is 1 +
        // 1520 * 0.01 / 10 = 2.52.
        const Real condensing =
            films.coefficient.hot * (1 + psychrometricFactor * (airVapour - wallVapour) / (hotMean - wall));
        wet.coefficient.hot = iteration.newShare * condensing + iteration.keptShare * wet.coefficient.hot;
        if (ABS(wall - previousTemperature) < iteration.tolerance || pass == iteration.maxPasses) {
            return {wall, previousTemperature, wet.coefficient.hot};
        }
        previousTemperature = wall;
    }
}

HotOutflow passWetWall(const HotInflow& inflow, Real area, const Films& films, const WetWall& wall) {
    constexpr Real latentHeat = 2.5e6;  // J/kg
    const Real flow = inflow.dryMassFlow;
    const Real inletEnthalpy = enthalpyOf(inflow.temperature, inflow.waterContent);
    const Extended drive = area * (films.meanTemperature.hot - wall.temperature);
    // What condensation adds to the coefficient carries the latent heat; 250 W of it takes 0.0001
    // kg/s of water from the air.
    const Extended latentFlow = drive * (wall.effectiveCoefficient - films.coefficient.hot);

    HotOutflow outflow{.waterContent = (latentHeat * flow * inflow.waterContent - latentFlow) / (latentHeat * flow),
                       .enthalpy = (flow * inletEnthalpy - drive * wall.effectiveCoefficient) / flow};
    const Extended heatCapacity = 1006 + 1860 * outflow.waterContent;
    outflow.temperature = (outflow.enthalpy - latentHeat * outflow.waterContent) / heatCapacity;
    // Condensing air cannot leave warmer than it came, so the temperature then follows from the
    // sensible heat alone. Water content and enthalpy stay as balanced above.
    if (outflow.temperature > inflow.temperature) {
        outflow.temperature = inflow.temperature - drive * films.coefficient.hot / (heatCapacity * flow);
    }
    return outflow;
}

}  // namespace quendo::segment
