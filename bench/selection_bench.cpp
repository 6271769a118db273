// The selection runs over the whole catalogue.
#include "bench/budget.hpp"
#include "tests/support/selections.hpp"

namespace quendo::bench {
namespace {

auto plateRun(const char* seriesFilter) {
    return [selection = test::PlateSelection{seriesFilter}] { selection.run(); };
}

auto wheelRun(double diameterStep) {
    test::WheelSelection selection{"0,1,4,5,6,7,9"};
    selection.limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP] = diameterStep;
    return [selection] { selection.run(); };
}

const Budget budgets[] = {
    {"select plates, all series", 450ms, plateRun("K,M,G,J,U,Y,N,K2")},
    {"select plates, K,M,G,K2", 100ms, plateRun("K,M,G,K2")},
    {"select wheels, steps of 50 mm", 55ms, wheelRun(50)},
    {"select wheels, steps of 5 mm (ten times as many)", 550ms, wheelRun(5)},
};

}  // namespace
}  // namespace quendo::bench
