// The channel between two plates and the air in it, as the correlations see them.
#pragma once

#include "frame/model_rows.hpp"
#include "frame/moist_air.hpp"
#include "frame/real.hpp"

namespace quendo {

struct ChannelAir {
    Real density;   // kg/m³
    Real velocity;  // m/s
    AirProperties properties;
};

/// Of a rectangular channel, in the unit of its sides.
constexpr Real CALC_HYDRAULIC_DIAMETER(Real height, Real width) { return 4 * height * width / (2 * (height + width)); }

constexpr Real CALC_REYNOLDS_NUMBER(const ChannelAir& air, Real hydraulicDiameter) {
    return air.velocity * air.density * hydraulicDiameter / air.properties.viscosity;
}

constexpr Real CALC_PRANDTL_NUMBER(const AirProperties& air) {
    return air.heatCapacity * air.viscosity / air.conductivity;
}

/// The pitch of the embossing in mm. A plate without one counts as a single wave.
inline Real embossPitchOf(const TECH_ROW& row) {
    return row.embossPitch < 1e-05 ? Real(500 * (row.hotFlowLength + row.coldFlowLength)) : row.embossPitch;
}

}  // namespace quendo
