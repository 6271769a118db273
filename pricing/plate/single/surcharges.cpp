// The price tables of the options and dampers of the single series.
#include "pricing/plate/single/surcharges.hpp"

#include <span>

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {
namespace {

// Prices the options and dampers of a single-series exchanger by table lookup on its model key.
// The surcharge functions except construction 4 go through amountFor, which splits the key into
// series letter and size and takes the first matching row. The damper price is looked up by size
// alone and then follows a straight line over the height. Nothing is stored between calls, so the
// functions can be called in any order.
constexpr int anySize = -1;

/// The first row that fits a model holds.
struct Surcharge {
    // Each character is a series of its own: "KMGY" fits a key that starts with K, M, G or Y.
    std::string_view seriesLetters;
    // In mm, or anySize. tableSizeOf gives 0 or more, so no key can have the size -1 by itself.
    int size;
    Real amount;
};

constexpr Surcharge paintPerFrame[] = {
    {"NJ", anySize, 80},  //
    {"U", 200, 80},       //
    {"U", 300, 84},       //
    {"U", 415, 109},      //
    {"KMGY", 200, 70},    //
    {"KMGY", 300, 75},    //
    {"KMGY", 415, 80},    //
    {"KMGY", 425, 80},    //
    {"KMGY", 490, 84},    //
    {"KMGY", 600, 94},    //
    {"KMGY", 700, 109},   //
    {"KMGY", 750, 109},   //
    {"KMGY", 800, 115},   //
    {"KMGY", 850, 122},   //
    {"KMGY", 1000, 134},  //
    {"KMGY", 1200, 376},  //
    {"KMGY", 1400, 436},  //
    {"KMGY", 1500, 436},  //
    {"KMGY", 1700, 477},  //
    {"KMGY", 2000, 536},  //
    {"KMGY", 2250, 981},  //
    {"KMGY", 2400, 981},  //
    {"KMGY", 2550, 981},  //
    {"KMGY", 3000, 1206},
};

// The order of the rows counts: K0850 must meet its row of 22 before the last row, which would
// charge it 40. M0850 has no row of its own and does pay 40.
constexpr Surcharge testReportPerPack[] = {
    {"NJU", anySize, 6},  //
    {"K", 200, 6},        //
    {"K", 300, 6},        //
    {"K", 415, 6},        //
    {"K", 425, 6},        //
    {"K", 490, 6},        //
    {"KY", 850, 22},      //
    {"KMGY", anySize, 40},
};

constexpr Surcharge closedEdgesPerPack[] = {
    {"NJ", anySize, 17},  //
    {"U", anySize, 34},   //
    {"K", 200, 17},       //
    {"K", 300, 17},       //
    {"K", 415, 17},       //
    {"K", 425, 17},       //
    {"K", 490, 17},
};

// No model stands both here and in closedEdgesPerPack, so a model pays by the pack or by the
// module, not both.
constexpr Surcharge closedEdgesPerModule[] = {
    {"KMG", 600, 200},    //
    {"KMG", 750, 200},    //
    {"K", 800, 200},      //
    {"KMY", 850, 200},    //
    {"KMG", 1000, 200},   //
    {"KMG", 1200, 534},   //
    {"KMG", 1500, 534},   //
    {"KM", 1700, 534},    //
    {"KMG", 2000, 534},   //
    {"KM", 2250, 1200},   //
    {"KMG", 2400, 1200},  //
    {"KM", 2550, 1200},   //
    {"KM", 3000, 1200},
};

constexpr Extended construction4PerMetre = 78;
constexpr Extended construction4PerPack = 38;

/// A straight line through the prices at two damper heights.
struct DamperPrices {
    int size;
    Real at200, at500;
};
// The sizes up to 490 have equal prices at both heights, which makes the line flat: 78 whatever
// the height.
constexpr DamperPrices damperPrices[] = {
    {200, 78, 78},      //
    {300, 78, 78},      //
    {415, 78, 78},      //
    {425, 78, 78},      //
    {490, 78, 78},      //
    {600, 80, 138},     //
    {700, 109, 176},    //
    {750, 109, 176},    //
    {800, 109, 176},    //
    {850, 109, 176},    //
    {1000, 168, 252},   //
    {1200, 225, 321},   //
    {1400, 436, 704},   //
    {1500, 436, 704},   //
    {1700, 524, 816},   //
    {2000, 672, 1008},  //
    {2250, 900, 1284},  //
    {2400, 900, 1284},  //
    {2550, 900, 1284},  //
    {3000, 1512, 2268},
};

Real amountFor(std::string_view key, std::span<const Surcharge> table) {
    // A size code that is not four digits becomes 0. Such a key can still match the rows for
    // anySize, as those look at the series letter alone.
    const int size = tableSizeOf(singleSizeCode(key));
    const Surcharge* surcharge = findRowWhere(table, [&](const Surcharge& row) {
        return isOneOf(row.size, size, anySize) && isAmongSeries(seriesOf(key), row.seriesLetters);
    });
    // No row means no charge. An empty key ends here too, since its series '\0' is in no list of
    // letters.
    return surcharge ? surcharge->amount : Real(0);
}

}  // namespace

Real GET_UNIT_SURCHARGE_BY_SIZE(std::string_view key, Real frameCount) {
    return frameCount * amountFor(key, paintPerFrame);
}

Real testReportSurcharge(std::string_view key) { return amountFor(key, testReportPerPack); }

Real closedEdgesSurcharge(std::string_view key, Real moduleCount) {
    // At most one of the two terms is not 0. K0600 with 3 modules pays 0 + 3 * 200 = 600, K0300
    // pays 17 however many modules it has.
    return amountFor(key, closedEdgesPerPack) + moduleCount * amountFor(key, closedEdgesPerModule);
}

Real construction4Surcharge(Real packLength) {
    // The length is in mm and the rate per metre, hence the 1000. A pack of 2000 mm costs 156 + 38
    // = 194.
    return packLength * construction4PerMetre / 1000 + construction4PerPack;
}

Real CALC_DAMPER_PRICE(std::string_view key, Real damperHeight) {
    const DamperPrices* prices = findRowBy(damperPrices, &DamperPrices::size, tableSizeOf(singleSizeCode(key)));
    if (!prices) return 0;
    // The line is not cut off at 200 and 500 mm. Size 1000 costs 168 + 150 * 84 / 300 = 210 at 350
    // mm and 336 at 800 mm.
    return GET_LARGER(storeInt32(prices->at200 + (damperHeight - 200) * (prices->at500 - prices->at200) / 300), 0);
}

}  // namespace quendo::plateprice
