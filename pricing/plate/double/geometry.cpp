// Counting and measuring the plates of a double-series pack.
#include "pricing/plate/double/geometry.hpp"

#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "pricing/plate/double/modules.hpp"

namespace quendo::plateprice {
namespace {

// Turns a model key and the pack's measures into plate areas and a plate mass. The key gives size
// and spacing, the size a class, and the length without the damper a module count; the number of
// plates follows from these. `gSize1200` must be set beforehand, because it decides whether size
// 1200 is of class 1 or 2.
constexpr Real plateThickness = 0.13_s / 1000;  // m
constexpr Extended foldedEdge = 0.006_s;        // m added to each side

int GET_DOUBLE_SIZE_CLASS(int plateSize, const CALL_STATE& call) {
    if (plateSize == 1200) return call.gSize1200 ? 1 : 2;
    if (isOneOf(plateSize, 500, 600, 700, 750, 850, 1000)) return 1;
    if (isOneOf(plateSize, 1400, 1500, 1700, 2000, 2400)) return 2;
    return isOneOf(plateSize, 1800, 2250, 2550, 3000) ? 3 : 0;
}

/// Every module holds an even number of plates.
Real plateCountOf(const DoublePack& pack) {
    const Real spacing = pack.plateSpacing / 1000;
    const Real moduleLength = pack.netLength / pack.moduleCount;
    // Adding 0.5 makes the rounding go up: at 2.7 mm spacing a module of 1.2 m gives 1.16 /
    // 0.00283 = 409.9 and so 410 plates. An odd 411 would become 412 below.
    const Real platesPerModule = ROUND((moduleLength - moduleEndsLength) / (plateThickness + spacing) + 0.5, 0);
    return 2 * CEIL(platesPerModule / 2) * pack.moduleCount;
}

}  // namespace

std::optional<DoublePack> CALC_DOUBLE_PLATE_GEOMETRY(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                                     const CALL_STATE& call) {
    const SizeAndSpacing model = PARSE_KEY_SIZE_SPACING(key);
    DoublePack pack{};
    pack.plateSize = model.plateSize == 1201 ? Real(1200) : model.plateSize;  // 1201: built from four small plates
    pack.plateSpacing = model.plateSpacing;
    pack.sizeClass = GET_DOUBLE_SIZE_CLASS(storeInt16(pack.plateSize), call);
    pack.netLength = inputs.packLength - inputs.damperHeight;
    pack.moduleCount = COUNT_DOUBLE_MODULES(pack.plateSize, pack.netLength);
    // Has to stand before the areas, which divide by the class.
    if (pack.sizeClass == 0) return std::nullopt;

    const Real faceSide = pack.plateSize / 1000;
    const Real plateCount = plateCountOf(pack);
    pack.netPlateArea = square(faceSide / pack.sizeClass) * plateCount;
    // Too short a module gives a count of zero or less; NaN fails this comparison and passes
    // through.
    if (pack.netPlateArea <= 0) return std::nullopt;
    pack.grossPlateArea = square(faceSide / pack.sizeClass + foldedEdge) * plateCount;
    pack.grossPlateMass = square(pack.sizeClass) * pack.grossPlateArea * plateThickness * aluminiumDensity;
    return pack;
}

}  // namespace quendo::plateprice
