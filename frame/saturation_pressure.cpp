// The saturation pressure over water.
//
// A condensing plate asks for it a hundred thousand times, each answer waiting for the last. Between −50 and 77 °C it
// therefore comes from the fit's Taylor series about the nearest whole degree, which is as exact and much faster.
#include <array>

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/saturation_fit.hpp"

namespace quendo {
namespace {

constexpr Extended barsPerMmHg = pascalsPerMmHg * 9.999999e-06;  // not 1e-05: the ratings were calibrated with this

/// ln(p / mmHg)
constexpr Extended lnPressure(const SaturationFit& fit, Extended kelvin, Extended lnKelvin) {
    return fit.lnOfTen * (-fit.c0 / kelvin + fit.c1 - fit.c2 * lnKelvin +
                          kelvin * (-fit.c3 + kelvin * (fit.c4 + kelvin * (-fit.c5 + kelvin * fit.c6))));
}

/// The fit in bar, by series that the compiler can sum: LN and EXP are not open to it.
constexpr Extended constantPressure(const SaturationFit& fit, Extended kelvin) {
    constexpr Extended lnOf256 = 5.545177444479562475337856971665L;
    const Extended ratio = (kelvin - 256) / (kelvin + 256);
    Extended artanh = 0;
    for (int term = 25; term > 0; term -= 2) artanh = artanh * ratio * ratio + ratio / term;

    const Extended sixteenth = lnPressure(fit, kelvin, lnOf256 + 2 * artanh) / 16;
    Extended root = 0;
    for (int term = 20; term > 0; --term) root = 1 + root * sixteenth / term;
    return wholePower(root, 16) * barsPerMmHg;
}

constexpr int seriesLength = 9;
using TaylorSeries = std::array<Real, seriesLength>;

/// The terms follow from p′ = p (ln p)′.
constexpr TaylorSeries seriesAbout(const SaturationFit& fit, Extended kelvin) {
    Extended slope[seriesLength] = {-fit.c3 + kelvin * (2 * fit.c4 + kelvin * (-3 * fit.c5 + kelvin * 4 * fit.c6)),
                                    2 * fit.c4 + kelvin * (-6 * fit.c5 + kelvin * 12 * fit.c6),
                                    -3 * fit.c5 + kelvin * 12 * fit.c6, 4 * fit.c6};
    for (int n = 0; n < seriesLength; ++n) {
        slope[n] += (fit.c2 - (n + 1) * fit.c0 / kelvin) * wholePower(-1 / kelvin, n + 1);
    }
    TaylorSeries series{constantPressure(fit, kelvin)};
    for (int n = 1; n < seriesLength; ++n) {
        Extended sum = 0;
        for (int i = 0; i < n; ++i) sum += slope[i] * series[n - 1 - i];
        series[n] = fit.lnOfTen * sum / n;
    }
    return series;
}

constexpr int firstDegree = -50;  // °C
constexpr int degreeCount = 128;

template <const SaturationFit& fit>
constexpr auto seriesByDegree = [] {
    std::array<TaylorSeries, degreeCount> table{};
    for (int i = 0; i < degreeCount; ++i) table[i] = seriesAbout(fit, firstDegree + i + zeroCelsius);
    return table;
}();

template <const SaturationFit& fit>
Real saturationPressureBar(Real temperature) {
    const double place = static_cast<double>(temperature) - (firstDegree - 0.5);
    if (!(place >= 0 && place < degreeCount)) {
        const Real kelvin = temperature + zeroCelsius;
        return EXP(lnPressure(fit, kelvin, LN(kelvin))) * barsPerMmHg;
    }
    const int nearest = static_cast<int>(place);
    const TaylorSeries& c = seriesByDegree<fit>[nearest];
    const Extended d = temperature - (firstDegree + nearest);
    const Extended d2 = d * d;
    const Extended d4 = d2 * d2;
    return (c[0] + c[1] * d) + d2 * (c[2] + c[3] * d) + d4 * ((c[4] + c[5] * d) + d2 * (c[6] + c[7] * d) + d4 * c[8]);
}

}  // namespace

Real CALC_SATURATION_PRESSURE_BAR(Real temperature) { return saturationPressureBar<longSaturationFit>(temperature); }

Real shortFitSaturationPressure(Real temperature) { return saturationPressureBar<shortSaturationFit>(temperature); }

}  // namespace quendo
