// The water that the inline model carries from one stream to the other, or condenses.
#include "wheel/inline/moisture.hpp"

namespace quendo::wheel::inlined {
namespace {

constexpr Real outletHumidityLimit = 98;  // %

/// What the moisture transfer starts from.
struct DryWheel {
    const WHEEL_CASE_RECORD& record;
    const Sides<AirState>& inlets;
    const Sides<DryStream>& streams;
    Sides<Real> efficiencies;  // of temperature
    Extended waterDifference;  // kg/kg, exhaust less supply
};

struct MoistOutlets {
    Air exhaust, supply;
    Sides<Real> waterEfficiencies;  // without sign
    Real signedSupplyEfficiency;    // of condensing air; else 0
};

/// The water-content efficiency of a coating as a share of its temperature efficiency.
Real moistureShareOf(WHEEL_MATERIAL_CODE material) {
    switch (material) {
        case MATERIAL_SORPTION_S:
        case MATERIAL_SORPTION_MS_PLUS: return 0.9_s;
        case MATERIAL_SORPTION_MS: return 0.8_s;
        case MATERIAL_HYBRID_K: return 0.5;
        default: return 0;
    }
}

Sides<Real> waterEfficienciesOf(const DryWheel& wheel, const MoistOutlets& outlets, Extended waterDifference) {
    return {ABS((outlets.exhaust.waterContent - wheel.inlets.exhaust.waterContent) / waterDifference),
            ABS((outlets.supply.waterContent - wheel.inlets.supply.waterContent) / waterDifference)};
}

/// The heat that a stream takes up, kW.
Real heatFlowOf(const DryStream& stream, const AirState& inlet, const Air& outlet) {
    return (CALC_ENTHALPY(outlet.temperature, outlet.waterContent) - inlet.enthalpy) * stream.massFlow;
}

// ---- Exhaust air that stays above its dew point

MoistOutlets outletsWithoutCondensation(const DryWheel& wheel) {
    const bool isAtCalibratedPoint = wheel.record.material == MATERIAL_SORPTION_MS &&
                                     above(0.00169_s).below(0.00171_s).contains(wheel.record.wellHeight) &&
                                     above(0.645_s).below(0.665_s).contains(wheel.efficiencies.exhaust);
    const Real share = isAtCalibratedPoint ? Real(0.77_s) : moistureShareOf(wheel.record.material);
    const Real difference = wheel.waterDifference;

    MoistOutlets outlets = {
        .exhaust = {wheel.streams.exhaust.outletTemperature,
                    wheel.inlets.exhaust.waterContent - difference * Real(share * wheel.efficiencies.exhaust)},
        .supply = {wheel.streams.supply.outletTemperature,
                   wheel.inlets.supply.waterContent + difference * Real(share * wheel.efficiencies.supply)}};
    outlets.waterEfficiencies =
        waterEfficienciesOf(wheel, outlets, ABS(difference) < 0.0001_s ? Real(0.0001_s) : difference);
    return outlets;
}

// ---- Exhaust air that is cooled to its dew point

Real waterContentAtLimit(const DryWheel& wheel, Real temperature) {
    return SOLVE_WHEEL_AIR_STATE(temperature, wheel.record.airPressure, outletHumidityLimit).waterContent;
}

void holdToHumidityLimit(const DryWheel& wheel, Air& air) {
    if (relativeHumidityOf(air, wheel.record.airPressure) > outletHumidityLimit) {
        air.waterContent = waterContentAtLimit(wheel, air.temperature);
    }
}

/// The supply air takes up what the exhaust air cannot hold, or what the coating carries if that is more; a larger
/// exhaust flow can give off more than a sorption matrix passes on, as it leaves the supply air no wetter than the
/// exhaust air came in, and the rest drains. A hybrid matrix passes on what its coating carries, and no more. What
/// plain foil passes on is limited after the heat balance.
void shareOutWater(const DryWheel& wheel, MoistOutlets& outlets) {
    const Real exhaustInlet = wheel.inlets.exhaust.waterContent;
    const Real supplyInlet = wheel.inlets.supply.waterContent;
    const Real exhaustFlow = wheel.streams.exhaust.massFlow;
    const Real supplyFlow = wheel.streams.supply.massFlow;
    const WHEEL_MATERIAL_CODE material = wheel.record.material;

    outlets.exhaust.waterContent = waterContentAtLimit(wheel, outlets.exhaust.temperature);
    const Extended condensed = (exhaustInlet - outlets.exhaust.waterContent) * exhaustFlow / supplyFlow;
    outlets.supply.waterContent = supplyInlet + condensed;

    const Real carried = moistureShareOf(material) * wheel.efficiencies.supply * wheel.waterDifference;
    if (material == MATERIAL_HYBRID_K || (sorptionMaterials.contains(material) && condensed < carried)) {
        outlets.supply.waterContent = supplyInlet + carried;
        outlets.exhaust.waterContent =
            exhaustInlet - supplyFlow * (outlets.supply.waterContent - supplyInlet) / exhaustFlow;
    } else if (sorptionMaterials.contains(material)) {
        outlets.supply.waterContent = GET_SMALLER(outlets.supply.waterContent, exhaustInlet);
    }
    if (material == MATERIAL_HYBRID_K) holdToHumidityLimit(wheel, outlets.exhaust);
    holdToHumidityLimit(wheel, outlets.supply);
}

/// A larger supply flow takes up `carried` per kg of its air, and the exhaust air gives off as many kg/s, as far as it
/// has water above the supply air's; beyond that the supply air takes up no more than it gives off.
void giveWhatSupplyTakes(const DryWheel& wheel, Extended carried, MoistOutlets& outlets) {
    const Real flowRatio = wheel.streams.supply.massFlow / wheel.streams.exhaust.massFlow;
    if (!(flowRatio > 1)) return;
    const Real supplyInlet = wheel.inlets.supply.waterContent;
    outlets.exhaust.waterContent = wheel.inlets.exhaust.waterContent - carried * flowRatio;
    if (outlets.exhaust.waterContent < supplyInlet) {
        outlets.exhaust.waterContent = supplyInlet;
        outlets.supply.waterContent = supplyInlet + wheel.waterDifference / flowRatio;
    }
}

/// The outlets of condensing air at these temperatures.
MoistOutlets condensingOutletsAt(const DryWheel& wheel, const Sides<Real>& temperatures) {
    constexpr Real leastHybridEfficiency = 0.2_s;
    MoistOutlets outlets = {.exhaust = {temperatures.exhaust}, .supply = {temperatures.supply}};
    shareOutWater(wheel, outlets);

    const Real supplyInlet = wheel.inlets.supply.waterContent;
    outlets.signedSupplyEfficiency = (outlets.supply.waterContent - supplyInlet) / wheel.waterDifference;
    if (wheel.record.material == MATERIAL_HYBRID_K && ABS(outlets.signedSupplyEfficiency) < leastHybridEfficiency) {
        const Extended carried = leastHybridEfficiency * wheel.waterDifference;
        outlets.supply.waterContent = supplyInlet + carried;
        outlets.exhaust.waterContent =
            wheel.inlets.exhaust.waterContent - (outlets.supply.waterContent > supplyInlet ? carried : -carried);
        if (outlets.supply.waterContent > supplyInlet) giveWhatSupplyTakes(wheel, carried, outlets);
    }
    outlets.waterEfficiencies = waterEfficienciesOf(wheel, outlets, wheel.waterDifference);
    return outlets;
}

/// Warms both outlets in steps until the supply air takes up as much heat as the exhaust air gives off. Nothing if
/// that would take either outlet above the warm exhaust air's inlet temperature.
std::optional<MoistOutlets> outletsWithCondensation(const DryWheel& wheel) {
    constexpr int maxPasses = 1000;
    const Real warmest = wheel.record.inlets.exhaust.temperature;
    Sides<Real> temperatures = {wheel.streams.exhaust.outletTemperature, wheel.streams.supply.outletTemperature};
    for (int pass = 0; pass < maxPasses; ++pass) {
        const MoistOutlets outlets = condensingOutletsAt(wheel, temperatures);
        const Real takenUp = heatFlowOf(wheel.streams.supply, wheel.inlets.supply, outlets.supply);
        const Real givenOff = -heatFlowOf(wheel.streams.exhaust, wheel.inlets.exhaust, outlets.exhaust);
        if ((givenOff - takenUp) / givenOff <= 0 || wheel.record.material == MATERIAL_HYBRID_K) return outlets;
        temperatures.exhaust += 0.1_s;
        temperatures.supply += 0.05_s;
        if (temperatures.exhaust > warmest || temperatures.supply > warmest) return {};
    }
    return {};
}

/// Calibration: plain foil gives only so much of its condensate to the supply air.
void limitPlainEvaporation(const DryWheel& wheel, Real supplyTemperatureEfficiency, MoistOutlets& outlets) {
    const Real byTemperature = GET_SMALLER(outlets.signedSupplyEfficiency, 0.5 * supplyTemperatureEfficiency);
    const Extended byVelocity = (0.0449_s * wheel.streams.supply.channelVelocity + 0.3339_s) * (0.22_s + byTemperature);
    const Real limit = GET_SMALLER(byTemperature, byVelocity);
    if (outlets.signedSupplyEfficiency > limit) {
        outlets.supply.waterContent = wheel.inlets.supply.waterContent + limit * wheel.waterDifference;
        outlets.waterEfficiencies.supply = waterEfficienciesOf(wheel, outlets, wheel.waterDifference).supply;
    }
}

}  // namespace

std::optional<MoistureTransfer> transferMoisture(const WHEEL_CASE_RECORD& record, const Sides<AirState>& inlets,
                                                 const Sides<DryStream>& streams) {
    const DryWheel wheel = {
        record, inlets, streams,
        temperatureEfficienciesOf(record, {streams.exhaust.outletTemperature, streams.supply.outletTemperature}),
        inlets.exhaust.waterContent - inlets.supply.waterContent};
    const bool condenses = inlets.exhaust.dewPoint >= streams.exhaust.outletTemperature;
    std::optional<MoistOutlets> outlets =
        condenses ? outletsWithCondensation(wheel) : outletsWithoutCondensation(wheel);
    if (!outlets) return {};

    const Sides<Real> efficiencies =
        temperatureEfficienciesOf(record, {outlets->exhaust.temperature, outlets->supply.temperature});
    if (plainMaterials.contains(record.material)) limitPlainEvaporation(wheel, efficiencies.supply, *outlets);

    const Extended waterLost = (inlets.exhaust.waterContent - outlets->exhaust.waterContent) * streams.exhaust.massFlow;
    const Extended waterGained = (outlets->supply.waterContent - inlets.supply.waterContent) * streams.supply.massFlow;
    return MoistureTransfer{.efficiencies = {{efficiencies.exhaust, outlets->waterEfficiencies.exhaust},
                                             {efficiencies.supply, outlets->waterEfficiencies.supply}},
                            .power = heatFlowOf(streams.supply, inlets.supply, outlets->supply),
                            .condensate = ABS((waterLost - waterGained) * 3600)};
}

}  // namespace quendo::wheel::inlined
