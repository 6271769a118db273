// Friction, entry and exit losses of an embossed channel, calibrated for the double series.
#include "plate/double/pressure_loss.hpp"

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "plate/correction.hpp"
#include "plate/correlations/pressure_loss.hpp"

namespace quendo::double_series {
namespace {

/// The peak of an extreme-value distribution, which is 1 at its centre.
Extended extremeValuePeak(Real x, Real centre, Real width) {
    const Real distance = (x - centre) / width;
    return EXP(1 - distance - EXP(-distance));
}

/// The lowest friction percentage: straight lines between the whole spacings from 2 to 6 mm.
struct FrictionFloor {
    Real fromSpacing;
    Real atStart, atEnd;
};
constexpr FrictionFloor frictionFloors[] = {{5, 51.87, 58.69}, {4, 33.99, 51.87}, {3, 18.49, 33.99}, {2, 30.36, 18.49}};

Real frictionFloorOf(Real spacing) {
    for (const auto& [fromSpacing, atStart, atEnd] : frictionFloors) {
        if (spacing >= fromSpacing) return atStart + (spacing - fromSpacing) * (atEnd - atStart);
    }
    return 0;
}

/// The friction of a 10 mm spacing over that of a 6 mm one.
Extended widestSpacingFactor(Real reynolds) {
    if (reynolds <= 5801) return 1.02752;
    if (reynolds >= 8515) return 1.09649;
    return 3.6418929e-08 * POWER(0.99971725, reynolds) * POWER(reynolds, 2.1689622);
}

/// A calibration fit: the measured friction as a percentage of that of the rib correlation. The spacing is in mm.
Real GET_FRICTION_PERCENT(Real plateSpacing, Real reynolds) {
    const Real spacing = clamped(plateSpacing, 2, 6);
    const Real spacingTerm = -6.22692082503738e52 * extremeValuePeak(spacing, 2098.07904069423, 435.646839453705);
    const Real reynoldsTerm = extremeValuePeak(reynolds, 300.197035628908, 1098.81022578784);
    Real percent = spacingTerm * reynoldsTerm + 114.132200568509;
    if (plateSpacing > 8) {
        const Real widestPercent = percent * widestSpacingFactor(reynolds);
        percent += (plateSpacing - 8) * (widestPercent - percent) / 2;
    }
    if (ROUND(spacing, 1) == 2 && reynolds > 1500) percent += reynolds < 1530 ? 0.1 * reynolds - 150 : 3;
    return GET_LARGER(percent, frictionFloorOf(spacing));
}

/// Ravigururajan and Bergles: the friction of a ribbed channel over that of a smooth one, then calibrated.
Real embossFactorOf(const Model& model, Real reynolds) {
    const Real pitchRatio = 0.001 * embossPitch / model.hydraulicDiameter;
    const Real roughness = 29.1 * POWER(reynolds, 0.67 - 0.06 * pitchRatio - 0.49) *
                           POWER(pitchRatio, -1.66e-6 * reynolds - 0.33) *
                           POWER(embossDepth / model.hydraulicDiameter, GET_LARGER(0, 1.37 - 0.157 * pitchRatio)) *
                           std::sin(Extended(embossAngle));
    return POWER(1 + POWER(roughness, 15.0_d / 16), 16.0_d / 15) *
           ROUND(GET_FRICTION_PERCENT(model.plateSpacing, reynolds), 0) / 100;
}

/// Fanning's friction factor: the mean of a smooth and a ribbed channel.
Real frictionFactorOf(const Model& model, Real reynolds) {
    const Real smooth = reynolds >= turbulentFrictionReynolds ? 0.125 / POWER(reynolds, 0.32) + 0.0014 : 24 / reynolds;
    return smooth * (embossFactorOf(model, reynolds) + 1) / 2;
}

/// How often the air enters and leaves a panel, as calibrated: not always the number of panels.
int panelPassagesOf(const Model& model) {
    if (model.plateSize == 1200) return model.spacingCode == 20 ? 2 : 1;
    if (model.plateSize == 2400) return 2;
    if (model.plateSize <= 1000) return 1;
    return model.plateSize <= 2000 ? 2 : 3;
}

/// A calibration of one 1200 mm plate: the loss becomes a polynomial of itself.
struct LargePlateCorrection {
    int firstSpacingCode, lastSpacingCode;
    Real from, below;  // Pa
    Real corrected[3];
};
constexpr LargePlateCorrection largePlateCorrections[] = {
    {20, 20, 50, 229, {0, 1.02}},
    {20, 20, 229, 235, {0, 1.78, -0.003333}},
    {25, 30, 0, 70, {1.8041124e-15, 1 + 0.16428571_d, 0.00071428571}},
    {25, 30, 70, 120, {15, 1}},
    {25, 25, 120, 230, {31.36, 1 - 0.136_d}},
    {27, 27, 120, 193, {39.65, 1 - 0.205_d}},
    {28, 28, 120, 174, {48.33, 1 - 0.278_d}},
    {30, 30, 120, 137, {120, 1 - 0.8825_d}},
};

Real correctedForLargePlates(const Model& model, Real loss, int exchangerCount) {
    // Three exchangers are corrected as if they were one.
    const int plateCount = (model.plateSize / 1200) * (exchangerCount == 2 ? 2 : 1);
    const Real plateLoss = loss / plateCount;
    const auto* correction = findRowWhere(largePlateCorrections, [&](const LargePlateCorrection& row) {
        return model.spacingCode >= row.firstSpacingCode && model.spacingCode <= row.lastSpacingCode &&
               plateLoss >= row.from && plateLoss < row.below;
    });
    return correction ? Real(polynomial(plateLoss, correction->corrected) * plateCount) : loss;
}

/// Two models lose a little more than the correlation says.
HotAndCold<> withModelAllowance(const Model& model, const HotAndCold<>& losses) {
    constexpr Real allowance = 2;  // Pa
    const Real hot = losses.hot;
    const Real cold = losses.cold;
    if (model.plateSize == 850 && model.spacingCode == 20 && (hot > 80 || cold > 80) && (hot < 210 || cold < 210)) {
        return {hot + allowance, cold + allowance};
    }
    if (model.plateSize == 700 && model.spacingCode == 25) {
        return {hot > 250 ? Real(hot + allowance) : hot, cold > 250 ? Real(cold + allowance) : cold};
    }
    return losses;
}

Real lossFloorOf(int plateSize) {
    if (plateSize >= 1200) return 120;
    return plateSize > 500 ? 80 : 50;
}

}  // namespace

Real CALC_DOUBLE_PRESSURE_LOSS(const Model& model, const ChannelAir& air, int exchangerCount) {
    const Real reynolds = CALC_REYNOLDS_NUMBER(air, model.hydraulicDiameter);
    const Extended friction = 4 * frictionFactorOf(model, reynolds) * model.width / model.hydraulicDiameter;
    const Extended ends = panelPassagesOf(model) * entranceAndExitCoefficient(model.channelHeight, model.channelHeight,
                                                                              plateThickness, reynolds);
    const Real loss = (friction + ends) * exchangerCount * air.density * square(air.velocity) / 2;
    return model.hasLargePlates ? correctedForLargePlates(model, loss, exchangerCount) : loss;
}

HotAndCold<> pressureLossesOf(const Model& model, const HotAndCold<ChannelAir>& air, int exchangerCount,
                              int correctionPercent) {
    const HotAndCold<> losses = withModelAllowance(model, {CALC_DOUBLE_PRESSURE_LOSS(model, air.hot, exchangerCount),
                                                           CALC_DOUBLE_PRESSURE_LOSS(model, air.cold, exchangerCount)});
    const Real factor = pressureLossFactorOf(correctionPercent);
    return {losses.hot * factor, losses.cold * factor};
}

bool isBelowLossFloor(const Model& model, const HotAndCold<>& losses) {
    const Real floor = lossFloorOf(model.plateSize);
    return losses.hot < floor || losses.cold < floor;
}

}  // namespace quendo::double_series
