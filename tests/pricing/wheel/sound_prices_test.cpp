// Under code 0 or a warning a wheel price is one to buy by: prices not below 0, a rotor that costs something, net
// prices not above list prices, a mass, and an order code that begins with its family and material letter. What
// cannot be built is refused.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/wheel_prices.hpp"

namespace quendo::test {
namespace {

using namespace wheel_price_elements;

/// Nothing but a bare rotor of construction 0.
constexpr WheelPriceRequest bareRotor{0, 1.0, 0.002, 0.2, 0, 0, 0, 0, 2};

void expectSound(const WheelPriceAnswer& answer, const std::string& family, char materialLetter) {
    const std::string code = answer.orderCode;
    const double result = answer[QUENDO_RESULT_CODE];
    EXPECT_TRUE(result == QUENDO_OK || (result >= QUENDO_WHEEL_PRICE_RANGE && result <= QUENDO_WHEEL_PRICE_TYPE7_LARGE))
        << code << " " << result;
    for (int price = rotorPrice; price <= QUENDO_WHEEL_PRICE_OUT_CASING_PRICE_NET; ++price) {
        EXPECT_GE(answer[price], 0) << code;
    }
    EXPECT_GT(answer[rotorPrice], 0) << code;
    EXPECT_LE(answer[QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE_NET], answer[rotorPrice]) << code;
    EXPECT_LE(answer[QUENDO_WHEEL_PRICE_OUT_CASING_PRICE_NET], answer[casingPrice]) << code;
    EXPECT_GT(answer[mass], 0) << code;
    EXPECT_TRUE(code.starts_with(family + materialLetter)) << code;
}

struct Request {
    WheelPriceRequest request;
    WheelPriceChanges changes;
    int code;
    const char* family;  // and the material letter A, that of material 0, follows
};

TEST(SoundWheelPrice, EveryRequestIsPricedSoundlyOrRefused) {
    const Request requests[] = {
        // Casings 11 and 13 are "Q" for construction 1 and "EQ" for 6; the other constructions have no such casing.
        {bareRotor, {{diameter, 1.37}, {casing, 11}, {construction, 1}}, QUENDO_OK, "Q2"},
        {bareRotor, {{diameter, 2.2}, {casing, 13}, {construction, 6}}, QUENDO_OK, "EQ"},
        {bareRotor, {{diameter, 1.37}, {casing, 11}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 1.37}, {casing, 13}, {construction, 10}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 0.5}, {casing, 13}, {construction, 2}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 0.4}, {casing, 11}, {construction, 5}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 1.37}, {casing, 1}}, QUENDO_OK, "B"},
        {bareRotor, {{diameter, 1.37}, {casing, 1}, {width, 1.5}, {height, 1.37}}, QUENDO_OK, "B"},
        {bareRotor, {{diameter, 2.65}, {casing, 6}, {width, 1.293}, {height, 0.046}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor,
         {{diameter, 2.2}, {casing, 13}, {width, 3}, {height, 2.1}, {construction, 6}},
         QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 1.37}, {casing, 10}}, QUENDO_OK, "W"},
        // A "Q" casing's price falls with its side and reaches 0 at 0.3208 m.
        {bareRotor, {{diameter, 0.15}, {casing, 11}, {construction, 1}}, QUENDO_WHEEL_NOT_OFFERED},
        {bareRotor,
         {{diameter, 0.25}, {casing, 11}, {construction, 1}, {width, 0.3}, {height, 0.3}},
         QUENDO_WHEEL_NOT_OFFERED},
        {bareRotor, {{diameter, 0.15}, {casing, 13}, {construction, 6}}, QUENDO_WHEEL_NOT_OFFERED},
        {bareRotor, {{diameter, 0.25}, {casing, 11}, {construction, 1}, {width, 0.33}, {height, 0.3}}, QUENDO_OK, "Q2"},
        {bareRotor, {{diameter, 0.19}, {casing, 11}, {construction, 1}}, QUENDO_OK, "Q2"},
        // The "B" casings end at a rotor of 2500 mm, or at a side of 2650 mm; beyond, a casing would have no size and
        // the price of the smallest.
        {bareRotor, {{diameter, 2.5}, {casing, 1}}, QUENDO_OK, "B"},
        {bareRotor, {{diameter, 2.51}, {casing, 1}}, QUENDO_WHEEL_NOT_OFFERED},
        {bareRotor, {{diameter, 2.6}, {casing, 3}, {construction, 5}}, QUENDO_WHEEL_NOT_OFFERED},
        {bareRotor, {{diameter, 2.5}, {casing, 1}, {width, 2.65}, {height, 2.65}}, QUENDO_OK, "B"},
        {bareRotor, {{diameter, 2.5}, {casing, 3}, {width, 2.7}, {height, 2.6}}, QUENDO_WHEEL_NOT_OFFERED},
        // Construction 3 weighs no sheets of a casing without a size: neither of code 2, nor for rotor types 1 to 3;
        {bareRotor, {{diameter, 2.5}, {depth, 0.1}, {casing, 2}, {construction, 3}}, QUENDO_OK, "E"},
        {bareRotor, {{diameter, 1.2}, {casing, 1}, {rotorType, 2}, {construction, 3}}, QUENDO_OK, "E"},
        {bareRotor, {{diameter, 0.8}, {casing, 3}, {rotorType, 3}, {flags, 1}, {construction, 3}}, QUENDO_OK, "E"},
        // it has none of the casings of the large rotors,
        {bareRotor, {{casing, 11}, {construction, 3}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{casing, 13}, {construction, 3}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        // and builds no drive below 0.5 m, however large its casing: the band would not reach round the rotor.
        {bareRotor, {{diameter, 0.45}, {casing, 1}, {drive, 1}, {construction, 3}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor,
         {{diameter, 0.45}, {casing, 1}, {width, 0.9}, {height, 0.9}, {drive, 1}, {construction, 3}},
         QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 0.25}, {casing, 1}, {drive, 1}, {construction, 3}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor,
         {{diameter, 0.21}, {casing, 3}, {rotorType, 18}, {drive, 2}, {discount, 10}, {construction, 3}},
         QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{diameter, 0.5}, {casing, 1}, {drive, 1}, {construction, 3}}, QUENDO_OK, "E"},
        {bareRotor, {{diameter, 0.45}, {casing, 1}, {construction, 3}}, QUENDO_OK, "E"},
        // A discount below 0 takes no net price above its list price; one above 100 % would give the wheel away.
        {bareRotor, {{casing, 1}, {drive, 1}, {discount, -10}, {construction, 3}}, QUENDO_OK, "E"},
        {bareRotor, {{casing, 1}, {drive, 1}, {discount, -10}}, QUENDO_OK, "B"},
        {bareRotor, {{casing, 1}, {drive, 1}, {discount, 100}, {construction, 3}}, QUENDO_OK, "E"},
        {bareRotor, {{casing, 1}, {drive, 1}, {discount, 120}, {construction, 3}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor, {{casing, 1}, {drive, 1}, {discount, 100.5}}, QUENDO_COMBINATION_NOT_AVAILABLE},
        {bareRotor,
         {{diameter, 3.55}, {casing, 13}, {discount, 120}, {construction, 6}},
         QUENDO_COMBINATION_NOT_AVAILABLE},
    };
    for (const auto& [request, changes, code, family] : requests) {
        const WheelPriceAnswer answer = getWheelPrice(request, changes);
        if (code == QUENDO_OK) {
            expectSound(answer, family, 'A');
        } else {
            EXPECT_EQ(answer.results, decltype(answer.results){static_cast<double>(code)}) << answer.orderCode;
            EXPECT_STREQ(answer.orderCode, "untouched");
        }
    }
}

// Of its equipment, only the rim's part of the price option weighs something: (2 pi D + 2 D) x 0.059 kg.
TEST(SoundWheelPrice, ACasingWithoutSizeWeighsNothing) {
    const WheelPriceRequest wheel{0, 2.5, 0.002, 0.1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    const double rotorAlone = getWheelPrice(wheel)[mass];
    EXPECT_GT(rotorAlone, 0);
    EXPECT_NEAR(getWheelPrice(wheel, {{casing, 2}})[mass] - rotorAlone, (2 * 3.14159265 * 2.5 + 2 * 2.5) * 0.059, 0.1);
}

// A rotor type and a drive cost no less on a larger rotor: below its first band the price list's first price holds,
// and no diameter falls between two bands.
TEST(SoundWheelPrice, RotorTypesAndDrivesCostNoLessOnALargerRotor) {
    const struct {
        WheelPriceChanges changes;
        double smaller, larger;  // m
    } cases[] = {
        {{{rotorType, 17}, {construction, 2}}, 0.49, 0.5},
        {{{rotorType, 4}, {material, 5}, {construction, 5}}, 0.45, 0.5},
        {{{rotorType, 7}, {material, 5}}, 0.6, 0.6005},
        {{{rotorType, 6}}, 0.9, 0.9005},
        {{{drive, 1}}, 1.099, 1.0995},
        {{{drive, 2}}, 1.699, 1.6995},
        {{{flags, 1}}, 1.1, 1.1005},
        {{{casing, 1}}, 1.649 - 0.15, 1.6495 - 0.15},
    };
    for (const auto& [changes, smaller, larger] : cases) {
        WheelPriceChanges atSmaller = changes, atLarger = changes;
        atSmaller.emplace_back(diameter, smaller);
        atLarger.emplace_back(diameter, larger);
        const WheelPriceAnswer small = getWheelPrice(bareRotor, atSmaller);
        const WheelPriceAnswer large = getWheelPrice(bareRotor, atLarger);
        EXPECT_GE(large[casingPrice], small[casingPrice]) << small.orderCode << " " << large.orderCode;
    }
}

}  // namespace
}  // namespace quendo::test
