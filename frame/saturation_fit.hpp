// The constants of the saturation pressure over water.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// log10(p / mmHg) = −c0/T + c1 − c2 ln T − c3 T + c4 T² − c5 T³ + c6 T⁴, with T in K.
struct SaturationFit {
    Real c0, c1, c2, c3, c4, c5, c6;
    Real lnOfTen;
};

// One fit at two lengths of its constants. Ratings depend on which is used where.
constexpr SaturationFit shortSaturationFit = {2892.37,    19.3011,     1.2563,     0.00493697,
                                              5.6069e-06, 4.64587e-09, 3.7874e-12, 2.30258};
constexpr SaturationFit longSaturationFit = {2892.3693,    19.3011421,   1.2563,     0.0049369728,
                                             5.606905e-06, 4.645869e-09, 3.7874e-12, 2.30258509299};

constexpr Real pascalsPerMmHg = 133.322;

}  // namespace quendo
