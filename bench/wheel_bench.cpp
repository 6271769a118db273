// One whole rating by each wheel model, in winter.
#include "bench/budget.hpp"
#include "tests/support/wheel_requests.hpp"

namespace quendo::bench {
namespace {

using test::wheelInputs;

const Budget detailedModel("wheel, detailed model", 15us, [] { test::rateWheel(wheelInputs(3, 5, 0)); });
const Budget inlineModel("wheel, inline model", 20us, [] { test::rateWheel(wheelInputs(0, 0, 12)); });

}  // namespace
}  // namespace quendo::bench
