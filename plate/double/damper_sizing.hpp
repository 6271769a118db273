// The bypass damper of a double exchanger. Heights are in mm.
#pragma once

#include "frame/real.hpp"
#include "plate/damper.hpp"
#include "plate/double/model.hpp"
#include "plate/double/pass.hpp"
#include "plate/plate_records.hpp"

namespace quendo::double_series {

/// The height at which the damper passes `volumeFlow` (m³/s) at `pressureLoss` (Pa), in whole centimetres.
Real CALC_DOUBLE_DAMPER_HEIGHT(const DamperType& damper, const Model& model, Real volumeFlow, Real pressureLoss,
                               Real density);

/// The pass at the host's conditions, with the damper that it asks for.
Pass runDesignPass(const Exchanger& exchanger, const PLATE_INPUTS& inputs);

}  // namespace quendo::double_series
