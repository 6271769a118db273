// Saturation and condensation in the double series. It was calibrated with some values held in single precision.
#include "plate/double/air.hpp"

#include "frame/maths.hpp"
#include "frame/saturation_fit.hpp"

namespace quendo::double_series {

// Computes the saturation pressure from a fit and builds on it the state of moist air and the
// sensible share of its heat. The functions here draw on the same curve, so their water contents
// are comparable. Intermediate values are rounded to single precision at set steps; merging or
// moving these steps changes the results.
Real CALC_DOUBLE_SATURATION_PRESSURE(Real temperature) {
    const SaturationFit& fit = longSaturationFit;
    const Real kelvin = temperature + zeroCelsius;
    Extended logarithm = storeSingle(-fit.c0 / kelvin + fit.c1 - fit.c2 * LN(kelvin));
    logarithm = storeSingle(logarithm - fit.c3 * kelvin + fit.c4 * square(kelvin));
    logarithm = storeSingle(logarithm - fit.c5 * cube(kelvin) + fit.c6 * square(square(kelvin)));
    return storeSingle(EXP(fit.lnOfTen * logarithm)) * pascalsPerMmHg;
}

Real saturatedWaterContent(Real temperature, Real pressure) {
    return CALC_DOUBLE_HUMIDITY_RATIO(CALC_DOUBLE_SATURATION_PRESSURE(temperature), pressure);
}

MoistAir moistAirAt(Real temperature, Real relativeHumidity, Real pressure) {
    const Real vapourPressure = relativeHumidity * 0.01 * CALC_DOUBLE_SATURATION_PRESSURE(temperature);
    const Real waterContent = CALC_DOUBLE_HUMIDITY_RATIO(vapourPressure, pressure);
    return {.temperature = temperature,
            .vapourPressure = vapourPressure,
            .waterContent = waterContent,
            .enthalpy = CALC_DOUBLE_ENTHALPY(temperature, waterContent),
            .dewPoint = CALC_DOUBLE_DEW_POINT(vapourPressure)};
}

Real CALC_SENSIBLE_HEAT_RATIO(const MoistAir& inlet, Real outletTemperature, Real filmTemperature, Real pressure) {
    // Cooling that gives off 30 kJ/kg in all, 20 of them sensible, has a ratio of 0.667.
    const auto ratioAt = [&inlet](Real temperature, Real waterContent) -> Real {
        const Real withoutCondensation = storeSingle(CALC_DOUBLE_ENTHALPY(temperature, inlet.waterContent));
        const Real withCondensation = storeSingle(CALC_DOUBLE_ENTHALPY(temperature, waterContent));
        return (inlet.enthalpy - withoutCondensation) / (inlet.enthalpy - withCondensation);
    };
    const Real saturatedOutlet = storeSingle(saturatedWaterContent(outletTemperature, pressure));
    // Water content lost per kelvin: from 0.0116 at 30 °C to 0.0076 at 10 °C it is 0.0002. Inlet
    // and outlet temperatures must differ.
    const Real lineSlope =
        storeSingle((inlet.waterContent - saturatedOutlet) / (inlet.temperature - outletTemperature));
    const Real saturationSlope = storeSingle(saturatedWaterContent(outletTemperature + 1, pressure) - saturatedOutlet);

    // The line from the inlet to the saturated outlet runs through fog where it is steeper than the saturation curve.
    if (saturationSlope < lineSlope) {
        return ratioAt(filmTemperature, storeSingle(saturatedWaterContent(filmTemperature, pressure)));
    }
    // For an outlet above the dew point the smaller water content is the inlet's, both enthalpies
    // agree and the ratio is exactly 1.
    return ratioAt(storeSingle(GET_SMALLER(outletTemperature, inlet.dewPoint)),
                   GET_SMALLER(inlet.waterContent, saturatedOutlet));
}

}  // namespace quendo::double_series
