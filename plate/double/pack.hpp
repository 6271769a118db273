// The plate pack of a double exchanger: its modules, its channels and the air that enters them.
#pragma once

#include "frame/real.hpp"
#include "plate/double/model.hpp"

namespace quendo::double_series {

/// How a pack length is divided into modules.
struct ModuleRule {
    Real moduleLength;        // mm, at most
    bool countsDamperLength;  // the modules are counted over the whole length, the damper section included
};

struct Pack {
    Real damperHeight;  // mm
    Real moduleCount;
    Real effectiveLength;  // m: what the damper and the ends of the modules leave for plates
    Real channelArea;      // m², the cross-section of all channels of one stream
    Real freeFraction;     // of that cross-section
    Real transferArea;     // m²
};

/// The pack that fits into `packLength` (m) beside a damper (mm). It fails when there is no room for one plate pair.
Pack packOf(const Model& model, const ModuleRule& rule, Real packLength, Real damperHeight, bool doublesModules);

/// The length of the pack without the damper section, m.
Extended faceLengthOf(const Pack& pack);

/// The mass flows count in the proportion of one bar to one standard atmosphere.
constexpr Real flowReduction = 0.986923267;

/// One air stream where it enters the pack.
struct Stream {
    Real temperature;       // °C
    Real relativeHumidity;  // %
    Real density;           // kg/m³
    Real volumeFlow;        // m³/h
    Real velocity;          // m/s, in the channels
    Real massFlow;          // kg/s
};

/// `flow` in kg/s, `waterContent` in kg/kg dry air, `pressure` in Pa.
Stream streamInto(const Pack& pack, Real flow, Real temperature, Real waterContent, Real pressure);

}  // namespace quendo::double_series
