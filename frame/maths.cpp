// The exponential, the logarithm and the power in extended precision.
//
// Ratings spend most of their time here. A table and a short series (Tang's method) are good to the last bits of the
// 64-bit significand, several times faster than the x87's own instructions, and the same on every platform.
#include "frame/maths.hpp"

#include <bit>

namespace quendo {
namespace {

constexpr int tableSteps = 256;

// ln 2 in two pieces; the first is short enough for its whole multiples to be exact.
constexpr Extended ln2High = 0xb17217f7d1p-40L;
constexpr Extended ln2Low = 7.3710025651677989018340e-13L;

constexpr int doubleFractionBits = 52;
constexpr int doubleExponentBias = 1023;

double powerOfTwo(int exponent) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + doubleExponentBias) << doubleFractionBits);
}

/// The nearest whole number, without a switch of the rounding mode: adding 1.5 × 2^52 leaves it in the low bits.
int nearestInteger(double x) { return static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(x + 0x1.8p52)); }

/// 2^(i / 256)
constexpr auto rootsOfTwo = [] {
    std::array<Extended, tableSteps> roots{};
    for (int i = 0; i < tableSteps; ++i) {
        const Extended x = (i * ln2High + i * ln2Low) / tableSteps;
        for (int term = 30; term > 0; --term) roots[i] = 1 + roots[i] * x / term;
    }
    return roots;
}();

struct LogarithmNode {
    Extended reciprocal, logarithm;
};

/// The nodes i / 256 from 0.75 to 1.5. Their logarithms are 2 artanh((x − 1) / (x + 1)).
constexpr int firstNode = tableSteps * 3 / 4;
constexpr auto logarithmNodes = [] {
    std::array<LogarithmNode, firstNode + 1> nodes{};
    for (int i = firstNode; i <= 2 * firstNode; ++i) {
        const Extended ratio = Extended(i - tableSteps) / (i + tableSteps);
        Extended tail = 0;
        for (int term = 41; term > 1; term -= 2) tail = (tail + 1.0L / term) * ratio * ratio;
        nodes[i - firstNode] = {Extended(tableSteps) / i, 2 * (ratio + ratio * tail)};
    }
    return nodes;
}();

}  // namespace

Extended EXP(Extended x) {
    const auto rough = static_cast<double>(x);
    if (!(std::fabs(rough) < 700)) return std::exp(x);

    const int steps = nearestInteger(rough * static_cast<double>(tableSteps / ln2High));
    const Extended r = x - steps * (ln2High / tableSteps) - steps * (ln2Low / tableSteps);
    const Extended r2 = r * r;
    const Extended series = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)));

    const int step = steps & (tableSteps - 1);
    const Extended root = rootsOfTwo[step] * powerOfTwo((steps - step) / tableSteps);
    return root + root * series;
}

Extended LN(Extended x) {
    const auto rough = static_cast<double>(x);
    if (!(rough > 1e-300 && rough < 1e300)) return x <= 0 ? 0 : std::log(x);

    const auto exponent = static_cast<int>((std::bit_cast<std::int64_t>(rough) - std::bit_cast<std::int64_t>(0.75)) >>
                                           doubleFractionBits);
    const double scale = powerOfTwo(-exponent);
    const int nearest = nearestInteger(rough * scale * tableSteps);
    const LogarithmNode& node = logarithmNodes[nearest - firstNode];

    const Extended r = (x * scale - nearest * (1.0 / tableSteps)) * node.reciprocal;
    const Extended r2 = r * r;
    const Extended tail = r2 * ((-0.5 + r * (1.0 / 3)) + r2 * ((-0.25 + r * 0.2) + r2 * (-1.0 / 6 + r * (1.0 / 7))));
    return (exponent * ln2High + node.logarithm) + (r + (tail + exponent * ln2Low));
}

Extended POWER(Extended base, Extended exponent) {
    if (exponent == 0) return 1;
    if (base == 0) return exponent > 0 ? 0 : notANumber;
    if (!(base < 0)) return EXP(exponent * LN(base));

    const Extended whole = std::rint(exponent);
    const Extended magnitude = POWER(-base, whole);
    return std::rint(whole / 2) * 2 == whole ? magnitude : -magnitude;
}

}  // namespace quendo
