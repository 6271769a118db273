// What every rating, plate or wheel, must keep before a host may size a unit on it: outlets within the span of the
// inlets, efficiencies that are fractions, and the heat that one stream gives off taken up by the other.
#pragma once

#include "frame/real.hpp"

namespace quendo {

/// How far a figure that is rebuilt from others may lie beyond a bound that it reached: the last digits of the
/// arithmetic, not physics. In K for temperatures, kg/kg for water contents, and as a fraction for efficiencies.
constexpr Real roundingNoise = 1e-9;

/// The share by which the heat flows of the two streams may differ. The models that march through a plate balance
/// each of its cells only as far as their passes go.
constexpr Real crossflowBalance = 0.1;
constexpr Real marchingBalance = 0.25;

/// The share of the most water that two streams could trade, the smaller flow times the difference of their water
/// contents, by which what one gives off may differ from what the other takes up and what drains. The steps by which a
/// sorption wheel closes its heat balance move its outlets' water 7 : 5.
constexpr Real wheelWaterBalance = 0.02;

/// Whether `value` lies between two bounds, both included, give or take the rounding noise. A NaN does not.
bool isWithinSpan(Extended value, Extended first, Extended second);

/// Whether `value` lies within the span of two inlets' values: an outlet temperature or water content.
inline bool isWithinInlets(Extended value, Extended firstInlet, Extended secondInlet) {
    return isWithinSpan(value, firstInlet, secondInlet);
}

/// Whether an efficiency lies within 0 to 1.
inline bool isFraction(Extended efficiency) { return isWithinSpan(efficiency, 0, 1); }

/// Whether the heat given off and the heat taken up differ by no more than `allowance` of the smaller of the two.
bool isBalanced(Extended givenOff, Extended takenUp, Real allowance);

}  // namespace quendo
