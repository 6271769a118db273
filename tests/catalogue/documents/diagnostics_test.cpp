// The message boxes of the diagnostic exports.
#include <gtest/gtest.h>

#include "quendo32.h"
#include "tests/support/ole_string.hpp"
#include "tests/support/scripted_platform.hpp"

namespace quendo::test {
namespace {

// Runs the diagnostic exports against a scripted platform, which records each message box as one
// event, so the tests compare whole sequences.
Texts boxesOfAha(const QuendoString* text) {
    script = {};
    AHA(nullptr, text);
    return script.events;
}

// The trailing comma counts: the text has five fields, the last of them empty, and the blank
// before b is kept.
TEST(Diagnostics, ShowATextAndItsFields) {
    EXPECT_EQ(boxesOfAha(OleString("a, b,,c,").byReference()),
              (Texts{"Inauntru", "Aici", "a, b,,c,", "Optional", " 5", "a", " b", "", "c", ""}));
    const Texts withoutText = {"Inauntru", "Aici", "", "Fara optional"};
    EXPECT_EQ(boxesOfAha(OleString().byReference()), withoutText);
    EXPECT_EQ(boxesOfAha(nullptr), withoutText);
}

TEST(Diagnostics, AnswerAndShowNumbers) {
    script = {};
    EXPECT_EQ(TestIt(nullptr), 0);
    AHA2();
    // A number that is not negative is shown with a blank in the place of the sign.
    for (const std::int16_t number : {-5, 32767}) INCERCARE(&number);
    EXPECT_EQ(script.events, (Texts{"I sfarsit!", "astep1t", "-5", "Final", "astep1t", " 32767", "Final"}));
}

}  // namespace
}  // namespace quendo::test
