// The exponential, the logarithm and the power in extended precision.
#include "frame/maths.hpp"

namespace quendo {

Extended LN(Extended x) { return x <= 0 ? 0 : std::log(x); }

Extended EXP(Extended x) { return std::exp(x); }

Extended POWER(Extended base, Extended exponent) {
    if (exponent == 0) return 1;
    if (base == 0) return exponent > 0 ? 0 : notANumber;
    if (!(base < 0)) return EXP(exponent * LN(base));

    const Extended whole = std::rint(exponent);
    const Extended magnitude = POWER(-base, whole);
    return std::rint(whole / 2) * 2 == whole ? magnitude : -magnitude;
}

}  // namespace quendo
