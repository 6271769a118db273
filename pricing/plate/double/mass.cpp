// The mass of a double-series exchanger is that of its plates, steel sheets, edge profiles and sealing strips.
#include "pricing/plate/double/mass.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/plate/accessories.hpp"
#include "pricing/plate/double/modules.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {
namespace {

constexpr Extended steelDensity = 7800;   // kg/m³
constexpr Extended stripDensity = 1500;   // kg/m³
constexpr Extended sheetRim = 0.02_s;     // m
constexpr Extended moduleJoint = 0.04_s;  // m that each module adds to the profiles and takes from the strips

/// The end sheets of one stack of small plates.
struct EndSheets {
    Real side;       // m
    Real thickness;  // m
    int stackCount;
};

EndSheets endSheetsOf(const DoublePack& pack, const CALL_STATE& call) {
    const bool isThin = isOneOf(pack.plateSize, 500, 600) || (pack.plateSize == 1200 && !call.gSize1200);
    return {.side = pack.plateSize / pack.sizeClass / 1000,
            .thickness = (isThin ? 1.0_d : 1.5_d) / 1000,
            .stackCount = pack.sizeClass * pack.sizeClass};
}

/// Two sheets for each stack, each of this area in m².
Real sheetPairMass(const EndSheets& sheets, Extended area) {
    return 2 * sheets.stackCount * steelDensity * sheets.thickness * area;
}

Real CALC_DOUBLE_MODULE_SHEET_MASS(const EndSheets& sheets) {
    const Extended rims = 4 * (sheetRim * sheets.side + 0.015_s * (sheets.side - sheetRim));
    return sheetPairMass(sheets, rims + square(sheets.side));
}

Real CALC_DOUBLE_DAMPER_SHEET_MASS(const EndSheets& sheets) {
    return sheetPairMass(sheets, sheets.side * sheetRim * 4 + square(sheets.side));
}

/// Four profiles of 289 mm² along each stack.
Real CALC_DOUBLE_EDGE_PROFILE_MASS(const DoublePack& pack) {
    return aluminiumDensity * (pack.moduleCount * moduleJoint + pack.netLength) * 289 * 1e-6 * 4 *
           square(pack.sizeClass);
}

Real CALC_DOUBLE_EDGE_STRIP_MASS(const DoublePack& pack) {
    return stripDensity * (1.0_d / 100) * (30 * 0.75_d / 1000) * 4 * square(pack.sizeClass) *
           (pack.netLength - pack.moduleCount * moduleJoint);
}

/// Two walls, and one end sheet for each side that meets plates.
Real CALC_DOUBLE_DAMPER_MASS(const DOUBLE_PRICE_INPUTS& inputs, Real plateSize, const EndSheets& sheets) {
    const int sides = damperSidesOf(inputs.damperCode);
    if (sides == 0) return 0;
    const Extended wallHeight = inputs.damperHeight + sides * 0.017_s;
    const Extended wallArea = (plateSize - 4) * wallHeight / 1000 + 0.035_s * 2 * wallHeight;
    return steelDensity * sheets.thickness * 2 * wallArea + sides * CALC_DOUBLE_DAMPER_SHEET_MASS(sheets) / 2;
}

Real massOfOneExchanger(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key, const DoublePack& pack,
                        const CALL_STATE& call) {
    const bool wantsShortModules = storeInt16(inputs.moduleLimitFlag) != 0;
    const Real moduleCount = pack.sizeClass == 1
                                 ? COUNT_DOUBLE_MODULES(pack.plateSize, pack.netLength, key, wantsShortModules, call)
                                 : pack.moduleCount;
    const EndSheets sheets = endSheetsOf(pack, call);
    const Extended fittings = moduleCount * sheets.stackCount;  // 1 kg for each module of each stack
    return CALC_DOUBLE_DAMPER_MASS(inputs, pack.plateSize, sheets) + pack.grossPlateMass +
           moduleCount * CALC_DOUBLE_MODULE_SHEET_MASS(sheets) + CALC_DOUBLE_EDGE_PROFILE_MASS(pack) +
           CALC_DOUBLE_EDGE_STRIP_MASS(pack) + fittings;
}

}  // namespace

Real doubleExchangerMass(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key, const DoublePack& pack,
                         const CALL_STATE& call) {
    const Real mass = CEIL(inputs.exchangerCount * massOfOneExchanger(inputs, key, pack, call));
    if (inputs.accessoryCode == 0) return mass;
    const Real size = VAL(doubleSizeCode(key));
    return mass + accessoryMassOf(size == 500 ? Real(490) : size, toMillimetres(inputs.accessoryLength));
}

}  // namespace quendo::plateprice
