// One whole rating of each kind of plate exchanger, in winter.
#include "bench/budget.hpp"
#include "tests/support/plate_requests.hpp"

namespace quendo::bench {
namespace {

using test::plateInputs;
using test::ratePlate;

const Budget crossflow("plate K1000/5.0/E", 200us, [] { ratePlate("K1000/5.0/E", plateInputs(2, 1)); });
const Budget seriesN("plate N/1.8/A", 2ms, [] { ratePlate("N/1.8/A", plateInputs(0.15, 0.4)); });
const Budget counterflow("plate J0200/1.9/A", 16ms, [] { ratePlate("J0200/1.9/A", plateInputs(0.15, 0.4)); });
const Budget doubleSeries("plate K21000/3.0/E", 500us, [] { ratePlate("K21000/3.0/E", plateInputs(2, 1)); });

}  // namespace
}  // namespace quendo::bench
