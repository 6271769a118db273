// Puts geometry, heat exchange and pressure losses together.
#include "plate/double/pass.hpp"

#include "frame/maths.hpp"
#include "plate/double/condensation_limit.hpp"
#include "plate/double/pressure_loss.hpp"

namespace quendo::double_series {

// Runs one calculation from inputs to pressure losses. The pack comes first because the stream
// velocities depend on its channel area; the heat exchange follows, and the losses use the channel
// air it yields, not the inlet streams. A pack without room for a plate pair throws before any
// stream is worked out.
bool hasCentralDamper(Real damperCode) { return isOneOf(damperCode, 11, 111, 1011, 1111); }

Pass runPass(const Exchanger& exchanger, const PLATE_INPUTS& inputs, Real damperHeight, Real startingFilmTemperature) {
    const Pack pack = packOf(exchanger.model, exchanger.moduleRule, inputs.packLength, damperHeight,
                             hasCentralDamper(inputs.damperCode));
    const Real pressure = inputs.inletAirPressure;
    // Both streams enter at the same inlet pressure, so their densities differ here only through
    // temperature.
    const OperatingPoint point = {
        .streams = {streamInto(pack, inputs.hotFlow, inputs.hotInletTemperature, inputs.hotWaterContent, pressure),
                    streamInto(pack, inputs.coldFlow, inputs.coldInletTemperature, inputs.coldWaterContent, pressure)},
        .pressure = pressure,
        .transferArea = pack.transferArea,
        .exchangerCount = storeInt16(inputs.exchangerCount),
        .correctionPercent = storeInt16(inputs.correctionPercent)};
    // The starting film temperature is passed on to this step alone; pack and inlet streams don't
    // depend on it.
    const HeatExchange exchange = limitedHeatExchange(exchanger.surface, point, startingFilmTemperature);
    return {.pack = pack,
            .streams = point.streams,
            .exchange = exchange,
            .pressureLoss =
                pressureLossesOf(exchanger.model, exchange.channelAir, point.exchangerCount, point.correctionPercent)};
}

}  // namespace quendo::double_series
