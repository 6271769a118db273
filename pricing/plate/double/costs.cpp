// The parts model of the double series: plates by their area, a base amount, the options and the damper.
#include "pricing/plate/double/costs.hpp"

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "pricing/plate/double/modules.hpp"

namespace quendo::plateprice {
namespace {

struct SizeCosts {
    int plateSize = 0;    // mm
    Real areaRate;        // per m² of plate
    Real sizeBaseAmount;  // per exchanger
};
constexpr SizeCosts sizeCosts[] = {
    {500, 52.11_s, 400},    //
    {600, 42.28_s, 697},    //
    {700, 37.05_s, 634},    //
    {750, 37.05_s, 634},    //
    {850, 37.95_s, 1039},   //
    {1000, 35.63_s, 651},   //
    {1200, 38, 735},        //
    {1400, 42.67_s, 4784},  //
    {1500, 42.67_s, 4784},  //
    {1700, 40.1_s, 8416},   //
    {1800, 42.67_s, 9864},  //
    {2000, 41.91_s, 5010},  //
    {2250, 42.67_s, 9864},  //
    {2400, 43, 5010},       //
    {2550, 40.1_s, 17637},  //
    {3000, 41.91_s, 10459},
};

constexpr Extended wideSpacingRate = 5;        // per m² of plate and mm of spacing above 4 mm
constexpr Extended coatingRate = 40.4_s - 25;  // per kg of plate, in each of the two stages

// The damper and the paint, in each of the two stages
constexpr Extended damperBaseAmount = 155;
constexpr Extended damperSheetRate = 221;        // per m² of the face, for each side that meets plates
constexpr Extended damperWallRate = 240;         // per m² of height times face width
constexpr Extended paintSheetRate = 100;         // per m²
constexpr Extended paintProfileRate = 10;        // per m
constexpr Extended paintedRims = 80.0_d / 1000;  // m added to the side of a sheet

// These two are in the currency of the prices.
constexpr Extended testReportPerModule = 24;
constexpr Real closedEdgesPerModule[] = {0, 116, 309, 694};  // by size class

SizeCosts sizeCostsOf(const DoublePack& pack) {
    const SizeCosts* row = findRowBy(sizeCosts, &SizeCosts::plateSize, pack.plateSize);
    SizeCosts costs = row ? *row : SizeCosts{};
    const Real spacing = pack.plateSpacing / 1000;
    if (pack.plateSpacing > 4) costs.areaRate += (spacing - 4.0_d / 1000) * wideSpacingRate * 1000;
    return costs;
}

/// Only plain (0) and coated (1) aluminium are charged by area; all materials but 0 and 4 bear the coating.
Extended plateAmount(Real plateMaterialCode, const DoublePack& pack, Real areaRate) {
    const Real stackArea = plateMaterialCode == 0   ? pack.netPlateArea
                           : plateMaterialCode == 1 ? pack.grossPlateArea
                                                    : Real(0);
    const Real plateArea = stackArea * square(pack.sizeClass);
    const Real coatingAmount = isOneOf(plateMaterialCode, 0, 4) ? 0 : coatingRate * pack.grossPlateMass * 2;
    return plateArea * areaRate + coatingAmount;
}

Real CALC_DOUBLE_TEST_REPORT_AMOUNT(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    if (inputs.individuellTestedTightnessIncTestReport != 1) return 0;
    return testReportPerModule / conversionFactor * pack.moduleCount;
}

Real CALC_DOUBLE_CLOSED_EDGES_AMOUNT(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    if (inputs.closedPlateCuttingEdges == 0) return 0;
    const Real modules = pack.netLength / (pack.plateSize == 500 ? 1.001_s : 1.201_s);
    const Real startedModules = ROUND(0.5 + modules, 0);
    return startedModules * closedEdgesPerModule[pack.sizeClass] / conversionFactor;
}

Real CALC_DOUBLE_DAMPER_AMOUNT(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    const int sides = damperSidesOf(inputs.damperCode);
    if (sides == 0 || inputs.damperHeight == 0) return 0;
    const Real faceSide = pack.plateSize / 1000;
    return (damperSheetRate * sides * square(faceSide) + damperBaseAmount +
            inputs.damperHeight * faceSide * damperWallRate) *
           2;
}

/// Painting so many end sheets on both sides and four profiles of this length, m, in each of the two stages.
Real paintAmountOf(const DoublePack& pack, Extended sheetCount, Real profileLength) {
    const Real faceSide = pack.plateSize / 1000;
    const Extended sheetArea = 2 * sheetCount * square(faceSide + paintedRims);
    return (sheetArea * paintSheetRate + profileLength * paintProfileRate * 4) * 2;
}

bool isPainted(const DOUBLE_PRICE_INPUTS& inputs) {
    return inputs.paintedFramework == 1 && isOneOf(inputs.plateMaterialCode, 0, 1);
}

Real CALC_DOUBLE_PAINTED_FRAME_AMOUNT(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    if (!isPainted(inputs)) return 0;
    const Real profileLength = inputs.packLength - moduleEndsLength - inputs.damperHeight;
    return paintAmountOf(pack, 2 * COUNT_DOUBLE_MODULES(pack.plateSize, profileLength), profileLength);
}

Real CALC_DOUBLE_PAINTED_DAMPER_AMOUNT(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    const int sides = damperSidesOf(inputs.damperCode);
    return isPainted(inputs) && sides != 0 ? paintAmountOf(pack, sides, inputs.damperHeight) : Real(0);
}

Real toOneDecimal(Real amount) { return ROUND(amount, 1); }

}  // namespace

DoubleCosts doubleCostsOf(const DOUBLE_PRICE_INPUTS& inputs, const DoublePack& pack) {
    const SizeCosts rates = sizeCostsOf(pack);
    const Real damperAmount = CALC_DOUBLE_DAMPER_AMOUNT(inputs, pack);
    const Real testAmount = toOneDecimal(CALC_DOUBLE_TEST_REPORT_AMOUNT(inputs, pack));
    const Real edgesAmount = toOneDecimal(CALC_DOUBLE_CLOSED_EDGES_AMOUNT(inputs, pack));
    const Real frameAmount = toOneDecimal(CALC_DOUBLE_PAINTED_FRAME_AMOUNT(inputs, pack));
    const Real paintAmount = toOneDecimal(CALC_DOUBLE_PAINTED_DAMPER_AMOUNT(inputs, pack));
    const Real parts = toOneDecimal(damperAmount) + testAmount + edgesAmount + frameAmount + paintAmount;
    return {.whole = plateAmount(inputs.plateMaterialCode, pack, rates.areaRate) + parts + rates.sizeBaseAmount,
            .damper = paintAmount + damperAmount};
}

}  // namespace quendo::plateprice
