// One pass over a double exchanger: its pack, heat exchange and pressure losses at one set of inputs.
#pragma once

#include "frame/real.hpp"
#include "plate/double/heat_exchange.hpp"
#include "plate/double/model.hpp"
#include "plate/double/nusselt_number.hpp"
#include "plate/double/pack.hpp"
#include "plate/hot_and_cold.hpp"
#include "plate/plate_records.hpp"

namespace quendo::double_series {

/// What stays the same in all passes of a request.
struct Exchanger {
    Model model;
    NusseltTerms surface;
    ModuleRule moduleRule;
};

struct Pass {
    Pack pack;
    HotAndCold<Stream> streams;
    HeatExchange exchange;
    HotAndCold<> pressureLoss;  // Pa, before leakage
};

/// Whether the damper stands between two halves of the pack, which doubles the modules.
bool hasCentralDamper(Real damperCode);

/// `damperHeight` in mm. A pass that repeats another one starts from that one's film temperature.
Pass runPass(const Exchanger& exchanger, const PLATE_INPUTS& inputs, Real damperHeight,
             Real startingFilmTemperature = 0);

}  // namespace quendo::double_series
