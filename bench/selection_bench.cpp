// The selection runs over the whole catalogue.
#include "bench/budget.hpp"
#include "tests/support/selections.hpp"

namespace quendo::bench {
namespace {

// The selection is built once, at registration, and kept inside the returned lambda, so that only
// run() is timed. The lambda is not mutable, so run() works on a constant object and repetitions
// start from the same request.
auto plateRun(const char* seriesFilter) {
    return [selection = test::PlateSelection{seriesFilter}] { selection.run(); };
}

test::WheelSelection wheelSelection(double diameterStep) {
    test::WheelSelection selection{"0,1,4,5,6,7,9"};
    selection.limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP] = diameterStep;
    return selection;
}

auto wheelRun(double diameterStep) {
    return [selection = wheelSelection(diameterStep)] { selection.run(); };
}

/// Air that no wheel can take: every candidate is refused without being rated.
auto wheelRunInOversaturatedAir(double diameterStep) {
    // Starts from the same request as wheelRun, so that the two differ in the water content alone,
    // apart from the step.
    test::WheelSelection selection = wheelSelection(diameterStep);
    selection.inputs[QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT] = 1e204;
    return [selection] { selection.run(); };
}

// This array is local to the file and distinct from the budgets() map, which its elements fill as
// they are constructed.
const Budget budgets[] = {
    {"select plates, all series", 450ms, plateRun("K,M,G,J,U,Y,N,K2")},
    {"select plates, K,M,G,K2", 100ms, plateRun("K,M,G,K2")},
    {"select wheels, steps of 50 mm", 55ms, wheelRun(50)},
    {"select wheels, steps of 5 mm (ten times as many)", 550ms, wheelRun(5)},
    {"select wheels in oversaturated air, steps of 1 mm", 100ms, wheelRunInOversaturatedAir(1)},
};

}  // namespace
}  // namespace quendo::bench
