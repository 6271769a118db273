// The two figures that describe a wheel under a pressure difference between its streams.
#include "wheel/difference_figures.hpp"

#include "wheel/conditions.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheel {
namespace {

// Chooses a calibration fit by material, construction and well height, evaluates it at the limited
// pressure difference and scales its distance from 1 by the rotor diameter. The second figure
// comes from the same classification but ignores the pressure difference. Both entry points first
// reduce the inputs to a WheelType, and the flags then select between the variants.
constexpr Real largestDifference = 600;  // Pa
constexpr Real optionAllowance = 0.02_s;

// The well height is held in whole micrometres so that the classifiers can compare it exactly.
struct WheelType {
    WHEEL_MATERIAL_CODE material;
    WHEEL_CONSTRUCTION_CODE construction;
    int wellHeight;  // µm
};

WheelType typeOf(const WHEEL_INPUTS& inputs) {
    return {storeInt16(inputs.rotorMaterialCode), storeInt16(inputs.wheelConstructionCode),
            micrometresOf(inputs.wellHeight)};
}

bool isPlainStandard(const WheelType& type, int wellHeight) {
    return type.wellHeight == wellHeight && plainMaterials.contains(type.material) &&
           isOneOf(type.construction, CONSTRUCTION_INLINE_STANDARD, CONSTRUCTION_STANDARD);
}

/// The plain wheel with 2.5 mm wells, which was measured at a diameter of its own.
bool isCoarseReference(const WheelType& type) {
    return isPlainStandard(type, 2500) && type.construction == CONSTRUCTION_STANDARD;
}

bool isHybrid1600(const WheelType& type) { return type.material == MATERIAL_HYBRID_K && type.wellHeight == 1600; }

bool hasFineWells(const WheelType& type) {
    switch (type.material) {
        case MATERIAL_PLAIN_A: return isOneOf(type.wellHeight, 1400, 1600);
        case MATERIAL_HYBRID_K: return isOneOf(type.wellHeight, 1400, 1800);
        case MATERIAL_SORPTION_S:
        case MATERIAL_SORPTION_MS: return isOneOf(type.wellHeight, 1600, 1800);
        default: return false;
    }
}

// The fits, over the pressure difference in Pa.
Extended inverseLinearFit(Real difference) { return 1 / (difference * -0.00040451583 + 1.0011887); }
// This cosine would fall again beyond about 663 Pa; the 600 Pa limit on the difference keeps it
// short of that.
Extended cosineFit(Real difference) { return std::cos(difference * 0.0049716048 + 2.9870849) * 0.19077479 + 1.2085022; }
Extended powerFit(Real difference) { return 1 / (POWER(difference, 0.87712071) * -0.0009464864 + 0.95252995); }
constexpr Real fineWellFit[] = {1.01_s, 0.0004_s, -12e-8, 2e-10};
// At 300 Pa this gives 1 + 0.12 - 0.0072 + 0.0054 = 1.1182.
constexpr Real generalFit[] = {1, 0.0004_s, -8e-8, 2e-10};
constexpr Real generalOptionFit[] = {1.02_s, 0.0004_s, -8e-8, 2e-10};
constexpr Real quadraticFit[] = {0.999_s, 0.0001_s, 8e-8};

Real CALC_BASE_DIFFERENCE_FACTOR(const WheelType& type, Real difference) {
    if (isPlainStandard(type, 2500)) return inverseLinearFit(difference);
    // Has to precede hasFineWells, which also accepts MATERIAL_PLAIN_A with 1400 µm wells,
    // whatever the construction.
    if (isPlainStandard(type, 1400)) return cosineFit(difference);
    if (hasFineWells(type)) return polynomial(difference, fineWellFit);
    if (isHybrid1600(type)) return powerFit(difference);
    return polynomial(difference, generalFit);
}

/// `diameter` in mm.
Real CALC_OPTION_DIFFERENCE_FACTOR(const WheelType& type, Real difference, Real diameter) {
    // No allowance is added here; for the coarse reference wheel the caller adds it after the
    // diameter scaling.
    if (isPlainStandard(type, 2500)) return inverseLinearFit(difference);
    if (isPlainStandard(type, 1400)) return optionAllowance + cosineFit(difference);
    if (isHybrid1600(type)) return optionAllowance + powerFit(difference);

    const Real factor = polynomial(difference, generalOptionFit);
    if (diameter > 3000) return factor + 0.003_s;
    if (diameter < 1000) return factor;
    return factor - 0.03_s + (diameter / 1000) * 0.035_s - square(diameter / 1000) * 0.005_s;
}

Real fittedFactor(const WheelType& type, Real difference, Real diameter, WheelFlags flags) {
    // Any non-zero value overrides both the wheel type and the option, whereas the allowance in
    // CALC_PRESSURE_DIFFERENCE_FACTOR asks for exactly 1.
    if (flags.quadraticFit != 0) return polynomial(difference, quadraticFit);
    return flags.option != 0 ? CALC_OPTION_DIFFERENCE_FACTOR(type, difference, diameter)
                             : CALC_BASE_DIFFERENCE_FACTOR(type, difference);
}

}  // namespace

Real CALC_PRESSURE_DIFFERENCE_FACTOR(const WHEEL_INPUTS& inputs, WheelFlags flags) {
    const WheelType type = typeOf(inputs);
    const Real diameter = 1000 * inputs.rotorDiameter;
    // Keeps the fits within 0 to 600 Pa: -50 counts as 0 and 800 as 600.
    const Real difference = GET_LARGER(GET_SMALLER(largestDifference, inputs.pressureDifference), 0);

    const bool isCoarse = isCoarseReference(type);
    const Real relativeDiameter = diameter / (isCoarse ? 1100 : 1000);
    // Only the part beyond 1 scales with the diameter: a fitted 1.12 becomes 1.06 at 2000 mm and
    // 1.24 at 500 mm, for a reference of 1000 mm.
    Real factor = (fittedFactor(type, difference, diameter, flags) - 1) / relativeDiameter + 1;
    // Added after the scaling, so this allowance is the same for every diameter.
    if (flags.option != 0 && (isCoarse || flags.quadraticFit == 1)) factor += optionAllowance;
    return isCoarse ? Real(ROUND(factor, 2)) : factor;
}

Real CALC_MATERIAL_FIGURE(const WHEEL_INPUTS& inputs, WheelFlags flags) {
    const WheelType type = typeOf(inputs);
    const bool hasOption = flags.option != 0;
    // The specific wheels are tested first, since the last line decides by material alone and
    // would give them its general 0.5 or 0.
    if (isCoarseReference(type)) return hasOption ? 0.16_s : 0.2_s;
    if (isHybrid1600(type)) return hasOption ? 0.1_s : 1;
    return sorptionMaterials.contains(type.material) && !hasOption ? 0.5 : 0;
}

}  // namespace quendo::wheel
