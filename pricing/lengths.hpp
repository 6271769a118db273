// Hosts give lengths in metres; price tables and order codes count millimetres.
#pragma once

#include "frame/maths.hpp"

namespace quendo {

/// Rounded to 6 decimals, so that 2.01 m is 2010 mm and not a hair less.
inline Real toMillimetres(Extended metres) { return ROUND(1000 * metres, 6); }

}  // namespace quendo
