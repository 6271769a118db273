// The damper must pass the supply air at the loss of the pack, and it shortens the pack: the two settle each other.
#include "plate/double/damper_sizing.hpp"

#include <optional>

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"

namespace quendo::double_series {
namespace {

constexpr int mostRounds = 100;
constexpr Real tolerance = 0.0400001;  // of the effective pack length
constexpr Real lowestDamper = 100;
constexpr Real sideDamperWall = 20;

/// The dampers are those of the single series, in m. Where none is listed, the damper is as wide as the pack.
Real ownWidthOf(const Model& model) {
    if (model.hasLargePlates) return model.width;
    const std::optional<Real> width = damperWidthFor(model.plateSize == 500 ? 490 : model.plateSize);
    return width ? Real(*width / 1000) : model.width;
}

Real neededHeightOf(const DamperType& damper, const Model& model, const Pass& pass) {
    return CALC_DOUBLE_DAMPER_HEIGHT(damper, model, pass.streams.cold.volumeFlow / 3600, pass.pressureLoss.cold,
                                     pass.exchange.channelAir.cold.density);
}

}  // namespace

Real CALC_DOUBLE_DAMPER_HEIGHT(const DamperType& damper, const Model& model, Real volumeFlow, Real pressureLoss,
                               Real density) {
    constexpr Real frameHeight = 0.040;  // m
    const Real area = damperAreaFor(damper, volumeFlow, pressureLoss, density);
    const Real height = damper.hasOwnWidth ? area / ownWidthOf(model) + frameHeight : area / model.width;
    return inWholeCentimetres(1000 * height);
}

Pass runDesignPass(const Exchanger& exchanger, const PLATE_INPUTS& inputs) {
    Pass pass = runPass(exchanger, inputs, 0);
    const DamperType* damper = findDamperType(storeInt16(inputs.damperCode));
    if (!damper || damper->damperCode != inputs.damperCode) return pass;

    const auto repeatWith = [&](Real height) {
        return runPass(exchanger, inputs, height, pass.exchange.filmTemperature);
    };
    const Real wall = hasCentralDamper(inputs.damperCode) ? Real(0) : sideDamperWall;
    Real earlierHeight = 0;
    for (int round = 0; round < mostRounds; ++round) {
        const Real height = pass.pack.damperHeight;
        const Real neededHeight = neededHeightOf(*damper, exchanger.model, pass);
        const Real nextHeight = neededHeight + wall;
        const bool isOff = ABS(height - neededHeight) / (1000 * pass.pack.effectiveLength) > tolerance;
        if (!isOff || nextHeight == height) return pass;
        if (neededHeight <= lowestDamper) return repeatWith(lowestDamper + wall);
        if (nextHeight == earlierHeight) return repeatWith(GET_LARGER(height, nextHeight));  // the two alternate
        earlierHeight = height;
        pass = repeatWith(nextHeight);
    }
    throw CalculationFailure{CODE_PLATE_NOT_CONVERGED};
}

}  // namespace quendo::double_series
