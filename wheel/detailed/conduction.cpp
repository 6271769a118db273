// The loss of effectiveness by conduction along the channels: Bahnke and Howard's, or a fit for narrow wells.
#include "wheel/detailed/conduction.hpp"

#include "frame/tables.hpp"
#include "wheel/conditions.hpp"

namespace quendo::wheel::detailed {
namespace {

using Fit = Extended (*)(Real ntu);

// Gives the factor by which conduction along the channels reduces the sensible effectiveness.
// conductionFactorOf first looks for a calibrated row that matches well height, material and
// modified transfer units, and calls the fit stored in that row. Where no row applies it computes
// the loss from the conductivity and geometry of the rotor. The fits come in pairs, one for the
// middle range and a tail for larger values.
Extended thinFoilFit(Real ntu) { return 0.00006 * square(ntu) - 0.004 * ntu + 0.9865; }
Extended thinFoilTail(Real ntu) { return 0.9287 - 0.0002 * ntu; }
Extended coated1600Fit(Real ntu) {
    return 0.942152 + 7.8833499e-4 * ntu - 1.06473994e-4 * square(ntu) + 1.871586e-6 * cube(ntu);
}
// The exponential dies out as ntu grows, so the factor levels off at the numerator, 0.898064. The
// other exponential tails work the same way.
Extended coated1600Tail(Real ntu) { return 0.898064 / (1 - 0.0557488375 * EXP(-0.02769327152 * ntu)); }
Extended ms1600Fit(Real ntu) {
    return 1.032562 - 1.20476997e-2 * ntu + 4.857563e-4 * square(ntu) - 6.989457e-6 * cube(ntu);
}
Extended ms1600Tail(Real ntu) { return 0.901720036988 / (1 - 0.0493738484217 * EXP(-0.0295588947604 * ntu)); }
Extended coated1800Fit(Real ntu) { return 0.941479742 - 9.21839797064e-4 * ntu + 0.730107988787 / square(ntu); }
Extended coated1800Tail(Real ntu) { return 0.89936444 / (1 - 0.0447834171 * EXP(-0.02655094513 * ntu)); }

constexpr Choice thinFoils = {MATERIAL_PLAIN_A, MATERIAL_PLAIN_E, MATERIAL_HYBRID_K, MATERIAL_HYBRID_SIEVE};
constexpr Choice materialsHAndS = {MATERIAL_SORPTION_H, MATERIAL_SORPTION_S};

/// Calibration: the factor of a narrow well with many transfer units.
struct WellHeightFactor {
    // Compared for equality with the height of the rotor, so a height between two rows is not
    // interpolated.
    int wellHeight;  // µm
    Choice materials;
    Band modifiedNtu;
    Fit fit;
};
// The two bands of each pair meet without overlapping, and their open or closed ends decide the
// joint: 25 belongs to thinFoilTail, 29 to coated1600Fit. Moving a joint makes the factor jump,
// since the fits nearly agree there: at 25 the thin-foil pair gives 0.924 and 0.9237. Values at or
// under the lowest limit, such as 13 for thin foils at 1600, are left to the general formula.
constexpr WellHeightFactor wellHeightFactors[] = {
    {1400, thinFoils, above(15).below(25), thinFoilFit},
    {1400, thinFoils, from(25), thinFoilTail},
    {1600, thinFoils, above(13).below(25), thinFoilFit},
    {1600, thinFoils, from(25), thinFoilTail},
    {1600, materialsHAndS, above(9).upTo(29), coated1600Fit},
    {1600, materialsHAndS, above(29), coated1600Tail},
    {1600, {MATERIAL_SORPTION_MS}, above(17).upTo(29), ms1600Fit},
    {1600, {MATERIAL_SORPTION_MS}, above(29), ms1600Tail},
    {1800, thinFoils, above(11.5).below(25), thinFoilFit},
    {1800, thinFoils, from(25), thinFoilTail},
    {1800, materialsHAndS, above(7.5).upTo(23), coated1800Fit},
    {1800, materialsHAndS, above(23), coated1800Tail},
};

}  // namespace

Real conductionFactorOf(const WHEEL_MODEL_STATE& state, const TransferNumbers& numbers, Real meanTemperature) {
    const Rotor& rotor = state.rotor;
    const Real ntu = numbers.modifiedNtu;
    const WellHeightFactor* calibrated = findRowWhere(wellHeightFactors, [&](const WellHeightFactor& row) {
        return row.wellHeight == rotor.wellHeight && row.materials.contains(rotor.material.code) &&
               row.modifiedNtu.contains(ntu);
    });
    if (calibrated) return calibrated->fit(ntu);

    const bool isColdSorption = rotor.material.group == MaterialGroup::sorption && meanTemperature <= coldAirLimit;
    const Real wallConductivity = isColdSorption ? 110 : 150;  // W/(m K)
    // Heat conducted along the foil per kelvin, relative to the smaller capacity rate. A deeper
    // rotor lowers it.
    const Real conduction =
        rotor.geometry.solidFaceArea * wallConductivity / (numbers.smallerCapacityRate * state.inputs.rotorDepth);
    const Real spread = SQR(ntu * conduction / (ntu * conduction + 1));
    // Without conduction both terms are equal and the factor is 1. With ntu 10, conduction 0.1 and
    // a capacity ratio of 1, spread is 0.707, the loss 0.157 - 0.091 = 0.066 and the factor about
    // 0.934.
    const Real loss = 1 / ((spread * conduction + 1) * ntu / (ntu * conduction + 1) + 1) - 1 / (ntu + 1);
    return 1 - loss / (2 - numbers.capacityRatio);
}

}  // namespace quendo::wheel::detailed
