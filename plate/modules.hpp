// A plate pack is a stack of equal modules. All lengths are in mm.
#pragma once

#include "frame/real.hpp"

namespace quendo {

struct ModuleSplit {
    Real moduleLength;
    Real moduleCount;
};

/// The fewest modules that make up `length`. A length below `shortest` is one module, even if an even count is asked.
ModuleSplit SPLIT_LENGTH_INTO_MODULES(Real length, Real shortest, Real longest, bool evenModuleCount);

/// The number of modules that `length` needs: length / longest rounded up, and 0 for a length of 0 or below.
Real COUNT_WHOLE_MODULES(Real length, Real longest);

}  // namespace quendo
