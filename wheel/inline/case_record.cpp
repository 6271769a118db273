// One case of the inline model, and the checks that it has to pass.
#include "wheel/inline/case_record.hpp"

#include "wheel/conditions.hpp"

namespace quendo::wheel::inlined {
namespace {

// Packs the raw inputs into a case record and decides whether the inline model can rate it.
// PACK_WHEEL_CASE has to run first, because checkCase takes the relative humidities, the diameter
// and the construction for its limits from the record and the other values from the inputs. The
// first finding in order of precedence becomes the result code.
InletAir inletAirOf(const Air& air, Real massFlow, Real airPressure) {
    return {air.temperature, CALC_RELATIVE_HUMIDITY(air.temperature, air.waterContent, airPressure),
            3600 * massFlow / 1.2_s};
}

ResultCode CHECK_CONSTRUCTION_1_DIAMETER(const WHEEL_CASE_RECORD& record) {
    // The margin above 3.8 lets a diameter of 3.8 m pass even if it was rounded up slightly.
    const bool isTooLarge = record.construction == CONSTRUCTION_INLINE_SPOKED && record.rotorDiameter > 3.800001;
    return isTooLarge ? CODE_WHEEL_NOT_OFFERED : CODE_OK;
}

ResultCode checkAir(const WHEEL_INPUTS& inputs, const WHEEL_CASE_RECORD& record) {
    constexpr Real highestHumidity = 99.5;  // %
    // Comes first because the relative humidities below were calculated with this pressure.
    if (inputs.airPressure <= 0) return CODE_INLET_PRESSURE_NOT_ABSOLUTE;
    // Written as a negation so that NaN is refused too; 0.153 itself is also out of range.
    if (!(inputs.exhaustInletWaterContent < 0.153_s)) return CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE;
    if (record.inlets.supply.relativeHumidity > highestHumidity) return CODE_SUPPLY_WATER_CONTENT_OUT_OF_RANGE;
    if (record.inlets.exhaust.relativeHumidity > highestHumidity) return CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE;
    return CODE_OK;
}

bool isMatrixOffered(const WHEEL_INPUTS& inputs) {
    const Real material = inputs.rotorMaterialCode;
    const int wellHeight = micrometresOf(inputs.wellHeight);
    // These materials also come with 2500 µm wells; the two in the last line do not.
    if (isOneOf(material, MATERIAL_PLAIN_A, MATERIAL_PLAIN_E, MATERIAL_HYBRID_K, MATERIAL_SORPTION_MS)) {
        return isOneOf(wellHeight, 1500, 1700, 2000, 2500);
    }
    return isOneOf(material, MATERIAL_SORPTION_S, MATERIAL_SORPTION_MS_PLUS) && isOneOf(wellHeight, 1500, 1700, 2000);
}

bool hasKnownFace(const WHEEL_INPUTS& inputs) {
    return isOneOf(inputs.wheelConstructionCode, CONSTRUCTION_INLINE_STANDARD, CONSTRUCTION_INLINE_SPOKED,
                   CONSTRUCTION_INLINE_SMALL) &&
           isOneOf(inputs.blockedFaceCode, BLOCKED_NOTHING, BLOCKED_RIM_AND_BARS, BLOCKED_RIM, BLOCKED_PERCENTAGE);
}

/// The correlations need a rotor that turns and a difference of temperature.
ResultCode checkDrivingForces(const WHEEL_INPUTS& inputs) {
    // Both comparisons are exact, so even a very small speed or temperature difference passes.
    const bool isIdle = inputs.rotorSpeed == 0 || inputs.exhaustInletTemperature == inputs.supplyInletTemperature;
    return isIdle ? CODE_INTERNAL_ERROR : CODE_OK;
}

}  // namespace

WHEEL_CASE_RECORD PACK_WHEEL_CASE(const WHEEL_INPUTS& inputs) {
    const Sides<Air> inlets = inletsOf(inputs);
    return {.inlets = {inletAirOf(inlets.exhaust, inputs.exhaustMassFlow, inputs.airPressure),
                       inletAirOf(inlets.supply, inputs.supplyMassFlow, inputs.airPressure)},
            .material = storeInt16(inputs.rotorMaterialCode),
            .construction = storeInt16(inputs.wheelConstructionCode),
            .blockedFaceCode = storeInt16(inputs.blockedFaceCode),
            .blockedFacePercent = inputs.blockedFacePercent,
            .rotorDiameter = inputs.rotorDiameter,
            .rotorSpeed = inputs.rotorSpeed,
            .wellHeight = inputs.wellHeight,
            .rotorDepth = inputs.rotorDepth,
            .airPressure = inputs.airPressure};
}

ResultCode checkCase(const WHEEL_INPUTS& inputs, const WHEEL_CASE_RECORD& record) {
    // Every check runs before any result is looked at, so each must cope with inputs that another
    // one refuses. The order decides which code is reported: a spoked wheel of 4 m at zero
    // pressure gives CODE_WHEEL_NOT_OFFERED, not the pressure code.
    const ResultCode findingsByPrecedence[] = {
        CHECK_CONSTRUCTION_1_DIAMETER(record),
        checkAir(inputs, record),
        isMatrixOffered(inputs) ? CODE_OK : CODE_WELL_HEIGHT_NOT_SUPPORTED,
        hasKnownFace(inputs) ? CODE_OK : CODE_WHEEL_NOT_OFFERED,
        checkFlows(inputs.exhaustMassFlow, inputs.supplyMassFlow),
        checkDrivingForces(inputs),
    };
    for (const ResultCode code : findingsByPrecedence) {
        if (code != CODE_OK) return code;
    }
    return CODE_OK;
}

}  // namespace quendo::wheel::inlined
