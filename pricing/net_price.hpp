// The discount that a price export grants, and the bounds that keep a net price between 0 and its list price.
#pragma once

#include "frame/maths.hpp"
#include "frame/real.hpp"

namespace quendo {

/// Above 100 % the product would be given away, or the buyer paid to take it. A discount below 0 is granted as none:
/// its net price is held at the list price.
constexpr bool isGrantedDiscount(Real discountPercent) { return !(discountPercent > 100); }

/// A net price is never above its list price nor below 0, whatever rounding or a discount below 0 make of it; a list
/// price below 0, which the final check answers with 51, holds it at 0. A NaN stays a NaN.
constexpr Extended withinListPrice(Extended netPrice, Extended listPrice) {
    return clamped(netPrice, 0, GET_LARGER(listPrice, 0));
}

}  // namespace quendo
