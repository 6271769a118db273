// Divides a pack into modules.
#include "plate/modules.hpp"

#include "frame/maths.hpp"

namespace quendo {
namespace {

// Divides a pack length into equal modules, or just counts them: both functions divide by the
// longest module and add one for a rest.
bool isOdd(Real count) { return INT(count / 2) * 2 != count; }

}  // namespace

ModuleSplit SPLIT_LENGTH_INTO_MODULES(Real length, Real shortest, Real longest, bool evenModuleCount) {
    constexpr Real standardLength = 1200;  // still one module when it is half a millimetre over
    if (shortest > length) return {length, 1};

    const Real nominalLength = ROUND(length, 0) == standardLength ? standardLength : length;
    if (longest >= nominalLength) return evenModuleCount ? ModuleSplit{length / 2, 2} : ModuleSplit{length, 1};

    Real count = INT(length / longest);
    // A rest that rounds to 0 mm adds no module here, though it does in COUNT_WHOLE_MODULES:
    // 2400.4 over 1200 gives 2 here and 3 there.
    if (ROUND(length - longest * count, 0) != 0) {
        if (count < 1) return {0, 0};
        count += 1;
    }
    // 3000 over 1200 needs 3 modules, or 4 of 750 when the count must be even.
    if (evenModuleCount && isOdd(count)) count += 1;
    return {INT(length / count), count};
}

Real COUNT_WHOLE_MODULES(Real length, Real longest) {
    if (longest >= length) return length > 0 ? 1 : 0;
    const Real whole = INT(length / longest);
    const Real rest = length - longest * whole;
    return whole + (rest == 0 ? 0 : 1);
}

}  // namespace quendo
