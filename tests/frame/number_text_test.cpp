// Numbers to texts and back.
#include "frame/number_text.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "frame/maths.hpp"

namespace quendo {
namespace {

// Checks three conversions against tables of exact texts: FORMAT with a mask, STR with up to
// fifteen digits, and VAL back to a number. FORMAT is paired with roundedAsFormatted, which has to
// give the number that the formatted text stands for. A later test chains STR into VAL over almost
// the whole range of a double, and the last one covers NaN and infinity.
TEST(NumberText, FormatRoundsHalfToEvenAndKeepsThePoint) {
    const struct {
        double value;
        const char* mask;
        const char* text;
    } cases[] = {
        {12.25, "####.#", "12.2"},
        {0.125, "###.##", "0.12"},
        {2.675, "###.##", "2.67"},
        {2.5, "#######", "2"},
        {3.5, "#######", "4"},
        {-12.5, "#######", "-12"},
        {0.5, "####", "0"},
        {123456789, "####", "123456789"},
        {5, "#.##", "5."},
        {99.995, "###.##", "100."},
        {0.5, "#.##", "0.5"},
        {0.0018, "###.#####", "0.0018"},
        {0, "####", "0"},
        {0, "#.##", "0."},
        {-0.4, "####", "0"},
        {-0.004, "###.##", "-0."},
        {1200, "###", "1200"},
        {1234.5678, "####.#####", "1234.5678"},
        {1e-300, "####.#####", "0."},
        {1e20, "####", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FORMAT(c.value, c.mask), c.text) << c.value;
        // The text "-0." reads back as negative zero, which compares equal to zero, so the sign of
        // a vanished number is checked in the text alone.
        EXPECT_EQ(Real(roundedAsFormatted(c.value, c.mask)), std::strtod(c.text, nullptr)) << c.value;
    }
}

TEST(NumberText, StrWritesFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000, " 1000"},
        {-2500, "-2500"},
        {-1.25, "-1.25"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-0.0, " 0"},
        {0.0000001, " .0000001"},
        {1e-15, " .000000000000001"},
        {1.5e-15, " 1.5E-15"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {0.9999999999999999, " 1"},
        {7.873971570789526, " 7.87397157078952"},  // a 16th digit of 5 is a tie, whatever follows
        {7.873971570789536, " 7.87397157078954"},
        {0.0123456789012345, " 1.23456789012345E-2"},
        {-1.23456789012345e-300, "-1.23456789012345E-300"},
    };
    // A number that is not negative gets a blank in place of the sign. Plain notation lasts while
    // fifteen digits or decimals are enough: 1e-15 needs fifteen decimals and stays plain, 1.5e-15
    // needs sixteen and gets an exponent.
    for (const auto& c : cases) EXPECT_EQ(STR(c.value), c.text);
}

TEST(NumberText, ValReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"inf", 0},
        {" \t\r\n-.5", -0.5},
        {"+7.5E1", 75},
        {"25d-1", 2.5},
        {"1,234.5", 1},
        {"12abc", 12},
        {"15.56  4.44", 15.56},
        {"1.2.3", 1.2},
        {"10.", 10},
        {"3/E", 3},
        {"3E", 3},
        {"&HFF", 255},
        {"&O17", 15},
        {"&Q17", 15},
        {"&B101", 5},
        {"0E99999", 0},
        {"0000000000000000000012", 12},
    };
    // Reading stops at the first character that cannot continue the number, so "1,234.5" gives 1,
    // and an exponent letter without digits is ignored. Text with no number at its start gives 0.
    for (const auto& c : cases) EXPECT_EQ(Real(VAL(c.text)), c.value) << c.text;
    // Compared in the wider type, since a double could not tell the two numbers apart. The
    // nineteenth digit is read as 0, while the leading zeros in the last row above use up no
    // digits.
    EXPECT_EQ(VAL("1234567890123456789"), 1234567890123456780.0L);
}

TEST(NumberText, FifteenDigitsSurviveTheRoundTripAtEveryMagnitude) {
    std::mt19937_64 random(1);
    for (int exponent = -320; exponent < 293; ++exponent) {
        // Fifteen digits without a leading zero, from 100000000000000 to 999999999999999. With the
        // exponents above, the values run from about 1e-306 to 1e307, clear of subnormals and
        // overflow.
        const std::string text = std::to_string(random() % 900000000000000 + 100000000000000);
        const double value = std::strtod((text + "e" + std::to_string(exponent)).c_str(), nullptr);
        // Dividing makes the tolerance relative, so it is equally strict at each magnitude.
        EXPECT_NEAR(VAL(STR(value)) / value, 1, 2e-16) << text << "e" << exponent;
    }
}

TEST(NumberText, WhatIsNotFiniteDoesNotBecomeZero) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // NaN is unequal even to itself, so it needs a test of its own.
    EXPECT_TRUE(isNan(roundedAsFormatted(notANumber, "####.#")));
    EXPECT_EQ(roundedAsFormatted(-infinity, "#######"), -infinity);
}

}  // namespace
}  // namespace quendo
