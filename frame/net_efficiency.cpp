// Net efficiency and efficiency class.
#include "frame/net_efficiency.hpp"

#include "frame/moist_air.hpp"

namespace quendo {
namespace {

// Charges the fan power against the recovered heat and grades what is left. Both public functions
// share fanPowerOf and netEfficiencyOf, so the class rests on the same formula as the percentage.
struct EfficiencyClass {
    Real lowestNetEfficiency;  // %
    int number;
};
constexpr EfficiencyClass efficiencyClasses[] = {{74, 1}, {70, 2}, {65, 3}, {60, 4}};
constexpr int worstClass = 5;

/// The power of both fans in W, with the volume flow reduced to 20 °C and 101325 Pa.
Real fanPowerOf(const RecoveryDuty& duty) {
    constexpr Real fanEfficiency = 0.6;
    // Dividing by 3600 turns m³/h into m³/s, and m³/s times Pa is W: 3600 m³/h at 20 °C and 101325
    // Pa against 300 Pa needs 300 / 0.6 = 500 W.
    return 293.15 / (duty.temperature + zeroCelsius) * duty.volumeFlow * (duty.airPressure / 101325) / 3600 *
           (duty.exhaustPressureLoss + duty.supplyPressureLoss) / fanEfficiency;
}

Real netEfficiencyOf(const RecoveryDuty& duty, Real fanPower) {
    // 10 kW over 500 W gives 20, so an efficiency of 0.8 becomes 0.95 * 80 = 76 %.
    const Real performanceFactor = 1000 * duty.heatFlow / fanPower;
    if (performanceFactor == 0) return 0;
    return (1 - 1 / performanceFactor) * duty.efficiency * 100;
}

}  // namespace

Real CALC_NET_EFFICIENCY(const RecoveryDuty& duty) {
    const Real fanPower = fanPowerOf(duty);
    return fanPower == 0 ? Real(0) : netEfficiencyOf(duty, fanPower);
}

int CALC_EFFICIENCY_CLASS(const RecoveryDuty& duty) {
    const Real netEfficiency = netEfficiencyOf(duty, fanPowerOf(duty));
    // The first limit reached decides, so the table must stay in descending order.
    for (const EfficiencyClass& efficiencyClass : efficiencyClasses) {
        if (netEfficiency >= efficiencyClass.lowestNetEfficiency) return efficiencyClass.number;
    }
    return worstClass;
}

}  // namespace quendo
