// The sizes and spacings in which the double series is built.
#include "plate/double/model.hpp"

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "plate/correlations/channel.hpp"

namespace quendo::double_series {
namespace {

// Holds the sizes that exist and derives a model's geometry from a size and a spacing. The size
// check and the derivation read the same table, and a size must pass that check first, because the
// derivation dereferences the row it finds. Spacings are matched partly by their code in tenths of
// a millimetre.
struct BuiltSize {
    int plateSize;   // mm
    int panelCount;  // plates side by side; each takes 10 mm off the width
};
constexpr BuiltSize builtSizes[] = {{500, 1},  {600, 1},  {700, 1},  {750, 1},  {850, 1},  {1000, 1},
                                    {1200, 1}, {1400, 2}, {1500, 2}, {1700, 2}, {1800, 3}, {2000, 2},
                                    {2250, 3}, {2400, 2}, {2550, 3}, {3000, 3}};

int spacingCodeOf(Real plateSpacing) {
    const Real tenths = 10 * plateSpacing;
    return storeInt16(tenths);
}

}  // namespace

bool isBuiltSize(Real plateSize) { return findRowBy(builtSizes, &BuiltSize::plateSize, plateSize) != nullptr; }

bool isBuiltSpacing(Real plateSpacing) {
    // The first list is compared in millimetres and the second in tenths, so 6.8 mm is accepted as
    // code 68.
    return isOneOf(plateSpacing, 2, 2.5, 3, 4, 5, 6) ||
           isOneOf(spacingCodeOf(plateSpacing), 19, 21, 22, 27, 28, 43, 48, 55, 68, 80, 85, 90, 100);
}

Model modelOf(Real plateSize, Real plateSpacing) {
    const BuiltSize& size = *findRowBy(builtSizes, &BuiltSize::plateSize, plateSize);
    const Real channelHeight = plateSpacing * 0.001;
    // Each panel costs 10 mm of width: size 1400 has two panels, which leaves 1.38 m.
    return {.plateSize = size.plateSize,
            .plateSpacing = plateSpacing,
            .spacingCode = spacingCodeOf(plateSpacing),
            .hasLargePlates = isOneOf(size.plateSize, 1200, 2400),
            .channelHeight = channelHeight,
            .hydraulicDiameter = CALC_HYDRAULIC_DIAMETER(channelHeight, channelWidth),
            .width = (plateSize - 10 * size.panelCount) / 1000};
}

}  // namespace quendo::double_series
