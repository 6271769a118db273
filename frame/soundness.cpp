// What every rating, plate or wheel, must keep before a host may size a unit on it.
#include "frame/soundness.hpp"

#include "frame/maths.hpp"

namespace quendo {

bool isWithinSpan(Extended value, Extended first, Extended second) {
    return value >= GET_SMALLER(first, second) - roundingNoise && value <= GET_LARGER(first, second) + roundingNoise;
}

bool isBalanced(Extended givenOff, Extended takenUp, Real allowance) {
    return ABS(givenOff - takenUp) <= allowance * GET_SMALLER(ABS(givenOff), ABS(takenUp));
}

}  // namespace quendo
