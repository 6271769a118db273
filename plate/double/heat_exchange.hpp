// The heat that a double exchanger passes from one stream to the other, at given inlet states.
#pragma once

#include "frame/real.hpp"
#include "plate/correlations/channel.hpp"
#include "plate/double/air.hpp"
#include "plate/double/nusselt_number.hpp"
#include "plate/double/pack.hpp"
#include "plate/hot_and_cold.hpp"

namespace quendo::double_series {

struct OperatingPoint {
    HotAndCold<Stream> streams;
    Real pressure;      // Pa
    Real transferArea;  // m²
    int exchangerCount;
    int correctionPercent;
};

struct HeatBalance {
    HotAndCold<> outletTemperature;  // °C
    Real hotOutletWaterContent;      // kg/kg dry air
    HotAndCold<> heatFlow;           // kW, given off and taken up
    Real condensateFlow;             // kg/s
};

/// What follows from two outlet temperatures; the hot air leaves saturated at most.
HeatBalance heatBalanceOf(const OperatingPoint& point, const HotAndCold<MoistAir>& inlets,
                          const HotAndCold<>& outletTemperature);

struct HeatExchange {
    HotAndCold<MoistAir> inlets;
    HotAndCold<> efficiency;
    HeatBalance balance;
    HotAndCold<ChannelAir> channelAir;  // at the mean temperatures
    Real filmTemperature;               // °C, of the condensing air
    bool hasLaggingFactor = false;      // ended where it stands only because the factor may lag
};

/// The condensation factor relaxes by 1 % an iteration. A result that stands waits for it; the calibration fits of
/// very humid air were made with the iteration that ends when the cold outlet settles.
enum class FactorRule { mustSettle, mayLag };

/// Iterates until the outlets settle: it ends at a heat balance within 1 %, at outlets that are no numbers, or at a
/// settled cold outlet whose condensation factor has settled too or, the first time, whose heat is within the
/// balance's allowance. The last of 400 iterations stands where its factor has settled or its heat is within that
/// allowance; else the rating fails with CODE_INTERNAL_ERROR. Where the factor may lag, any settled outlet and the last
/// iteration stand, marked with `hasLaggingFactor` when they would not have stood otherwise. Only hot air that enters
/// supersaturated reads `startingFilmTemperature`.
HeatExchange settleHeatExchange(const NusseltTerms& surface, const OperatingPoint& point, Real hotRelativeHumidity,
                                Real startingFilmTemperature, FactorRule rule = FactorRule::mustSettle);

}  // namespace quendo::double_series
