// Wheel prices by both models, each with a casing, a drive and options.
#include "bench/budget.hpp"
#include "tests/support/wheel_prices.hpp"

namespace quendo::bench {
namespace {

using namespace test;

const Budget byCost("GET_WHEELPRICE, cost model", 4us, [] { getWheelPrice(costModelWheel); });
const Budget large("GET_WHEELPRICE, large rotor", 4us, [] { getWheelPrice(largeWheel); });
const Budget standard("GET_WHEELPRICE, standard rotor", 4us, [] { getWheelPrice(standardWheel); });

}  // namespace
}  // namespace quendo::bench
