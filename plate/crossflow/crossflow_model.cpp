// Joins effectiveness method, condensate, cell model and pressure losses into the rating of cross-flow packs.
#include "plate/crossflow/crossflow_model.hpp"

#include "frame/maths.hpp"
#include "frame/result_codes.hpp"
#include "plate/correlations/pressure_loss.hpp"
#include "plate/crossflow/cell_model.hpp"
#include "plate/crossflow/condensate.hpp"
#include "plate/crossflow/exchanger.hpp"
#include "plate/crossflow/packs_in_series.hpp"

namespace quendo {
namespace {

using namespace crossflow;

// Rates a cross-flow pack arrangement from inlet data to outlets, condensate and pressure losses.
// The effectiveness method first gives the outlets of one, two and three packs, and each set is
// then balanced for condensation. For the count asked for, the cell model may replace the outlets,
// and a second pass may renew the transfer data. The order matters: the cell model reads the first
// pass's lastTransfer, while the pressure losses and the returned capacities read whichever pass
// came last.
CellPlate cellPlateOf(const TECH_ROW& row, const PlatePack& pack, const Exchanger& exchanger,
                      const Transfer& transfer) {
    // 50 pairs count as 99 plates, so dividing by this number spreads the whole transfer area and
    // both capacity rates over single plates.
    const Real plates = 2 * pack.platePairs - 1;
    const Extended plateArea = exchanger.transferArea / plates;
    const Extended sheetConductance = row.plateConductivity * pack.plateThickness;
    const Extended sideRatio = row.hotFlowLength / row.coldFlowLength;
    return {.capacityRate = {transfer.capacityRate.hot / plates, transfer.capacityRate.cold / plates},
            .filmConductance = {transfer.coefficient.hot * plateArea, transfer.coefficient.cold * plateArea},
            .wallConductance = {sheetConductance * sideRatio, sheetConductance / sideRatio}};
}

/// The friction in every pack, and the losses of entering, turning and leaving.
HotAndCold<> pressureLossesOf(const TECH_ROW& row, const PlatePack& pack, const Exchanger& exchanger,
                              const PacksInSeries& series, int packs) {
    // Indexed by packs - 1, so the count must lie between 1 and 3.
    constexpr Real lossCoefficients[maxPacks] = {0.6, 0.9, 1.2};
    using Side = Real HotAndCold<>::*;
    // The member pointers let one formula serve both streams. The air is taken by value because
    // the loop overwrites its velocity, while density and properties stay those of the last
    // transfer.
    const auto lossOf = [&](const TransferSurface& surface, ChannelAir air, Side own, Side other) {
        const FrictionChannel channel{surface.hydraulicDiameter, surface.flowLength,  pack.spacing.*own,
                                      pack.spacing.*other,       pack.plateThickness, pack.embossAngle};
        Extended friction = 0;
        for (int i = 0; i < packs; ++i) {
            air.velocity = series.channelVelocity[i].*own;
            friction += CALC_CHANNEL_PRESSURE_LOSS(row, channel, air);
        }
        // After the loop, air.velocity is that of the last pack counted, and the dynamic pressure
        // here is built on it.
        return lossCoefficients[packs - 1] * sizeClassOf(row.modelKey) * air.density * square(air.velocity) / 2 +
               friction;
    };
    constexpr Side hot = &HotAndCold<>::hot, cold = &HotAndCold<>::cold;
    return {lossOf(exchanger.stream.hot.surface, series.lastTransfer.air.hot, hot, cold),
            lossOf(exchanger.stream.cold.surface, series.lastTransfer.air.cold, cold, hot)};
}

}  // namespace

PackRating rateCrossflowPacks(const TECH_ROW& row, const PlatePack& pack, const CASE_RECORD& plateCase) {
    const Exchanger exchanger = exchangerOf(row, pack, plateCase);
    const auto& [hot, cold] = exchanger.stream;
    const int packs = plateCase.exchangerCount;
    PacksInSeries series = ratePacksInSeries(exchanger, {});

    ByPackCount outlets;
    Real condensateFlow = 0;
    // All three counts are balanced, though one is returned, because the second pass takes the
    // whole array as its estimates.
    for (int count = 1; count <= maxPacks; ++count) {
        const BalancedOutlets balanced = balanceCondensation(exchanger, series.outletTemperature[count - 1]);
        outlets[count - 1] = balanced.temperature;
        if (count != packs) continue;
        condensateFlow = balanced.condensateFlow;
        if (const std::optional<Real> balancedCold = balanced.coldOutletTakingHotHeat) {
            // A cold outlet above the hot inlet is impossible; the negated comparison rejects NaN
            // as well.
            if (!(*balancedCold <= hot.temperature)) throw CalculationFailure{CODE_INTERNAL_ERROR};
            outlets[count - 1].cold = *balancedCold;
        }
    }
    // This replaces the balanced outlets but leaves condensateFlow as the balance found it.
    if (plateCase.cellModel && packs < maxPacks) {
        outlets[packs - 1] = CALC_CELL_MODEL(cellPlateOf(row, pack, exchanger, series.lastTransfer),
                                             {hot.temperature, cold.temperature}, packs);
    }
    // A second pass, which starts from the corrected outlets, renews the air's properties but not the outlets.
    if (condensateFlow != 0 && packs < maxPacks) series = ratePacksInSeries(exchanger, outlets);

    return {.outletTemperature = outlets[packs - 1],
            .inletWaterContent = {hot.waterContent, cold.waterContent},
            .pressureLoss = pressureLossesOf(row, pack, exchanger, series, packs),
            .channelVelocity = series.channelVelocity[packs - 1],
            .dewPoint = hot.dewPoint,
            .condensateFlow = condensateFlow,
            .hotMassFlow = hot.massFlow,
            .hotHeatCapacity = series.lastTransfer.air.hot.properties.heatCapacity,
            .coldCapacityRate = series.lastTransfer.capacityRate.cold};
}

}  // namespace quendo
