// Checks and converts the inputs of a plate rating.
#include "plate/case_record.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "plate/modules.hpp"

namespace quendo {
namespace {

// Turns a host's plate inputs into the record that the models rate, and judges the inlet air
// beforehand. The record and the check derive the inlets through the same helper, so the
// humidities that are tested are those that are stored. The check works on the raw inputs and
// needs no record, while the module count is filled in on a record already built, from its pack
// length in mm.
HotAndCold<PlateInlet> inletsOf(const PLATE_INPUTS& inputs) {
    // At 1.2 kg/m³ a mass flow of 1.2 kg/s becomes 3600 m³/h.
    const auto inletOf = [&](Real massFlow, Real temperature, Real waterContent) {
        return PlateInlet{3600 * massFlow / standardAirDensity, temperature,
                          CALC_RELATIVE_HUMIDITY(temperature, waterContent, inputs.inletAirPressure)};
    };
    return {inletOf(inputs.hotFlow, inputs.hotInletTemperature, inputs.hotWaterContent),
            inletOf(inputs.coldFlow, inputs.coldInletTemperature, inputs.coldWaterContent)};
}

}  // namespace

CASE_RECORD BUILD_CASE_RECORD(std::string_view modelKey, const PLATE_INPUTS& inputs) {
    // A key with U counts as two exchangers, whatever count the inputs give.
    const bool isTwinPack = modelKey.starts_with('U');
    return {.inlet = inletsOf(inputs),
            .packLengthMm = 1000 * inputs.packLength,
            .exchangerCount = isTwinPack ? 2 : storeInt16(inputs.exchangerCount),
            .damperCode = storeInt32(inputs.damperCode),
            .moduleCount = inputs.moduleCount,
            .inletAirPressure = inputs.inletAirPressure,
            .pressureDifference = inputs.leakageMode == 1 ? inputs.coldStaticPressure - inputs.hotStaticPressure : 0,
            .correctionPercent = clamped(inputs.correctionPercent, 0, 50),
            .cellModel = storeInt16(inputs.cellModel) == 1};
}

void STORE_MODULE_COUNT(CASE_RECORD& plateCase, Real longestModule) {
    // A count other than 0 stays as the host gave it.
    if (plateCase.moduleCount == 0) plateCase.moduleCount = COUNT_WHOLE_MODULES(plateCase.packLengthMm, longestModule);
}

ResultCode checkInletAir(const PLATE_INPUTS& inputs) {
    constexpr Real highestHumidity = 99.5;  // %
    // Comes first because the humidities below are worked out with this pressure.
    if (inputs.inletAirPressure <= 0) return CODE_INLET_PRESSURE_NOT_ABSOLUTE;
    if (inputs.hotWaterContent >= 0.153) return CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE;

    const HotAndCold<PlateInlet> inlet = inletsOf(inputs);
    if (inlet.cold.relativeHumidity > highestHumidity) return CODE_SUPPLY_WATER_CONTENT_OUT_OF_RANGE;
    // Rounded to one decimal, unlike the supply air: 99.54 % passes here but fails above.
    if (ROUND(inlet.hot.relativeHumidity, 1) > highestHumidity) return CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE;
    return CODE_OK;
}

}  // namespace quendo
