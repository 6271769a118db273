// A figure that both air streams of a plate exchanger have.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// "Hot" is the exhaust air and "cold" the supply air, in any season.
template <class Figure = Real>
struct HotAndCold {
    Figure hot, cold;
};

}  // namespace quendo
