// The measured leakage curves of the double series: a fit up to some pressure difference, and a straight line from it.
#include "plate/double/leakage.hpp"

#include "frame/maths.hpp"
#include "frame/tables.hpp"
#include "plate/correlations/growth_curve.hpp"

namespace quendo::double_series {
namespace {

// Coefficients run from the constant upwards, and those left out are 0. The line applies from
// `lineFrom` itself: at 706 Pa the 2 mm line gives 0.590315 + 0.000982 * 706 = 1.284, close to the
// 1.285 of its fit.
struct LeakageCurve {
    Real fit[5];
    Real line[2];

    Extended at(Real pressureDifference, Real lineFrom) const {
        return pressureDifference < lineFrom ? polynomial(pressureDifference, fit)
                                             : polynomial(pressureDifference, line);
    }
};

// 1 plus the fraction, at the whole spacings of the plates up to 1000 mm
constexpr LeakageCurve at2mm = {{0.99861723, 0.00018111703, 1.945844e-07, 1.7492055e-10}, {0.590315, 0.000982}};
constexpr LeakageCurve at3mm = {{1.0005904, 0.00014119459, -9.0722193e-08, 1.7332919e-10}, {0.851329, 0.000375}};
constexpr LeakageCurve at4mm = {{0.99518631, 0.00052287798, -8.6887046e-07, 5.6874315e-10}, {1.049919, 0.000113}};
constexpr LeakageCurve at5mm = {{0.99984459, 0.00024085, -3.2940964e-07, 2.6288979e-10}, {1.074418, 0.00003}};
constexpr LeakageCurve at6mm = {{0.99943842, 0.00013064418, -1.4250594e-07, 1.0166635e-10}, {1.033178, 0.0000467}};

// A null curve marks an unused part, which the sum skips.
struct WeightedCurve {
    Real weight;
    const LeakageCurve* curve = nullptr;
};

// The start of the line belongs to the blend, not to the curve: the 5 mm curve changes over at 701
// Pa on its own but at 798 Pa when mixed with the 6 mm one.
struct CurveBlend {
    int spacingCode;
    Real lineFrom;  // Pa
    WeightedCurve parts[2];
};
// The code is the spacing in tenths of a mm. Between whole spacings the weights interpolate: 27 is
// 0.3 of 2 mm and 0.7 of 3 mm. The weights of a row must add up to 1.
constexpr CurveBlend curveBlends[] = {
    {19, 706, {{1, &at2mm}}},
    {20, 706, {{1, &at2mm}}},
    {21, 704, {{0.9, &at2mm}, {0.1, &at3mm}}},
    {22, 704, {{0.8, &at2mm}, {0.2, &at3mm}}},
    {25, 704, {{0.5, &at2mm}, {0.5, &at3mm}}},
    {27, 704, {{0.3, &at2mm}, {0.7, &at3mm}}},
    {28, 704, {{0.2, &at2mm}, {0.8, &at3mm}}},
    {30, 703, {{1, &at3mm}}},
    {40, 697, {{1, &at4mm}}},
    {43, 699, {{0.7, &at4mm}, {0.3, &at5mm}}},
    {48, 699, {{0.2, &at4mm}, {0.8, &at5mm}}},
    {50, 701, {{1, &at5mm}}},
    {55, 798, {{0.5, &at5mm}, {0.5, &at6mm}}},
    {60, 895, {{1, &at6mm}}},
};

/// The fraction itself, for the 1200 mm plate.
struct LargePlateCurve {
    int spacingCode;
    Real lineFrom;  // Pa
    LeakageCurve curve;
};
// These curves give the fraction directly, so no 1 is subtracted from them, unlike the blended
// ones.
constexpr LargePlateCurve largePlateCurves[] = {
    {20, 800, {{0.00025641026, 0.00037263986, -6.8036131e-08, 2.1649184e-09, -1.4714452e-12}, {-0.36, 0.0014}}},
    {25, 800, {{0.0015306915, 0.00019922947, 1.5277292e-06, -1.8916731e-09, 1.1217949e-12}, {-0.33, 0.0012}}},
    {27, 800, {{0.00065734266, 0.00022697747, 6.7199883e-07, -3.0439005e-10, 1.6025641e-13}, {-0.262, 0.00098}}},
    {28, 800, {{0.00022066822, 0.00024085146, 2.4413364e-07, 4.8925149e-10, -3.2051282e-13}, {-0.228, 0.00087}}},
    {30, 800, {{-0.00065268065, 0.00026859946, -6.1159674e-07, 2.0765346e-09, -1.2820513e-12}, {-0.16, 0.00065}}},
    {40, 800, {{1.5540016e-05, 3.508806e-05, 2.0765346e-07, -2.8813779e-10, 1.7482517e-13}, {-0.035, 0.00015}}},
    {50, 800, {{-0.00023569026, 4.6709156e-05, 1.2746512e-07, -8.6980918e-11}, {-0.018333336, 0.00011666667}}},
    {55, 1000, {{-0.0029545455, 9.2272727e-05}, {-0.01, 0.0001}}},
    {60, 1000, {{-0.0021748252, 9.1983683e-05, -1.4801865e-08}, {-0.004, 0.00008}}},
};

/// The 1200 mm plate at spacings of 8, 8.5 and 10 mm.
Real wideSpacingFraction(Real pressureDifference) {
    constexpr GrowthCurve fit = {-0.0021832394, 0.088016924, 1676.4573, 1.1453527};
    return pressureDifference < 1000 ? fit(pressureDifference) : 0.005 + 0.00005 * pressureDifference;
}

}  // namespace

Real CALC_LEAKAGE_FRACTION(Real pressureDifference, int spacingCode) {
    const CurveBlend* blend = findRowBy(curveBlends, &CurveBlend::spacingCode, spacingCode);
    if (!blend) return 0;
    Extended fraction = 0;
    for (const WeightedCurve& part : blend->parts) {
        if (part.curve) fraction += part.weight * (part.curve->at(pressureDifference, blend->lineFrom) - 1);
    }
    return fraction;
}

// The three wide spacings share one curve and have no row in the table, so they are picked out
// before the lookup. Any other unlisted code gives 0.
Real CALC_LEAKAGE_FRACTION_1200(Real pressureDifference, int spacingCode) {
    if (isOneOf(spacingCode, 80, 85, 100)) return wideSpacingFraction(pressureDifference);
    const LargePlateCurve* row = findRowBy(largePlateCurves, &LargePlateCurve::spacingCode, spacingCode);
    return row ? row->curve.at(pressureDifference, row->lineFrom) : 0;
}

// Only the size of the pressure difference sets the fraction; its sign decides which side gains.
// With the cold side at the higher pressure and a fraction of 0.1, losses of 200 Pa each become
// 220 Pa hot and 180 Pa cold. With the hot side higher the two swap.
HotAndCold<> withLeakage(const Model& model, const HotAndCold<>& losses, const HotAndCold<>& staticPressure) {
    const Real difference = ABS(staticPressure.cold - staticPressure.hot);
    const Real fraction = model.hasLargePlates ? CALC_LEAKAGE_FRACTION_1200(difference, model.spacingCode)
                                               : CALC_LEAKAGE_FRACTION(difference, model.spacingCode);
    const Real hotShift = staticPressure.cold > staticPressure.hot ? fraction : Real(-fraction);
    return {losses.hot * (1 + hotShift), losses.cold * (1 - hotShift)};
}

}  // namespace quendo::double_series
