// Heat transfer between the air and the embossed plates of the double series.
#pragma once

#include "frame/real.hpp"
#include "plate/correlations/plain_channel.hpp"
#include "plate/double/model.hpp"

namespace quendo::double_series {

/// What the Nusselt number takes from the model alone, worked out once before an iteration.
struct NusseltTerms {
    Model model;
    PlainChannel plainChannel;
    Real transitionReynolds;  // the embossing stirs the flow above this Reynolds number,
    Real reynoldsFactor;      // and it then acts like a flow this much faster
    Extended ribShape;        // the geometric part of the rib factor
    Real laminarWaveFactor;   // the gain from the waves of the plate
    Real turbulentWaveFactor;
};

NusseltTerms nusseltTermsOf(const Model& model);

Real CALC_DOUBLE_NUSSELT_NUMBER(Real reynolds, Real prandtl, const NusseltTerms& terms);

}  // namespace quendo::double_series
