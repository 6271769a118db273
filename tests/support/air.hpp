// The operating points that tests and benchmarks share.
#pragma once

namespace quendo::test {

struct Air {
    double temperature;   // °C
    double waterContent;  // kg/kg dry air
};

struct Season {
    Air exhaust, supply;
};

constexpr Season winter = {{22, 0.008}, {-12, 0.0012}};
constexpr Season summer = {{25, 0.010}, {33, 0.014}};
constexpr Season spring = {{22, 0.004}, {5, 0.003}};
constexpr Season swimmingHall = {{26, 0.014}, {-5, 0.002}};
constexpr double seaLevelPressure = 101325;  // Pa

}  // namespace quendo::test
