// Plate prices and standard data. The models stand late in their tables, and the requests have every option.
#include "bench/budget.hpp"
#include "tests/support/ole_string.hpp"
#include "tests/support/plate_prices.hpp"

namespace quendo::bench {
namespace {

using namespace test;

// Pairs of an input's index and its value. The requests below share this one list, so its
// construction is not part of what they time.
const PlatePriceChanges everyOption = {{QUENDO_PRICE_IN_PLATE_MATERIAL, 1},     {QUENDO_PRICE_IN_VARIANT, 5},
                                       {QUENDO_PRICE_IN_CONSTRUCTION, 4},       {QUENDO_PRICE_IN_PACK_LENGTH, 2.75},
                                       {QUENDO_PRICE_IN_DAMPER_HEIGHT, 0.35},   {QUENDO_PRICE_IN_DAMPER_CODE, 11},
                                       {QUENDO_PRICE_IN_ACCESSORY_LENGTH, 1.1}, {QUENDO_PRICE_IN_ACCESSORY_CODE, 44},
                                       {QUENDO_PRICE_IN_EXCHANGER_COUNT, 2},    {QUENDO_PRICE_IN_PAINTED_FRAMEWORK, 1},
                                       {QUENDO_PRICE_IN_TEST_REPORT, 1},        {QUENDO_PRICE_IN_CLOSED_EDGES, 1},
                                       {QUENDO_PRICE_IN_DISCOUNT_PERCENT, 12},  {QUENDO_PRICE_IN_MODULE_LIMIT_FLAG, 1}};

// Built once, ahead of the timing. The lambdas below name it and everyOption without capturing
// them, which works because both live as long as the program.
const OleString productCode("2xK2E1200-1200-027-2EDB-2-2-5-1500");

// Defining the object only registers the request; the lambda first runs in main, when the
// constants above are complete. On the reference machine 4 µs equals 80 calls of expl, as 4000 ns
// / 50 ns = 80.
const Budget singlePrice("GET_PRICE, single series", 4us, [] { getPrice("Y0850/7.5/E", everyOption); });
const Budget doublePrice("GET_PRICE, double series", 4us, [] { getPrice("K23000/6.0/E", everyOption); });
const Budget korvil("GET_KORVIL, double series with short modules", 4us,
                    [] { getKorvil("K21200/2.7/E", everyOption); });
const Budget component("GET_PRICECOMPONENT", 4us, [] { getComponentPrice("K0600/2.7/E", everyOption); });
const Budget standards("GET_STANDARDS", 4us, [] { getStandards("KE3000-2400-120"); });
// byValue is called within the lambda, so its cost counts towards the measured time.
const Budget standards2("GET_STANDARDS_2", 4us, [] { getStandards2(productCode.byValue()); });

}  // namespace
}  // namespace quendo::bench
