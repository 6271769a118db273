// Operations on texts.
#include "frame/text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quendo {
namespace {

// Checks the text functions at their edges: positions outside the text, empty texts, missing
// separators and more fields than there is room for. Positions and field numbers count from one,
// and a request outside the text yields an empty piece or 0.
TEST(Text, PositionsCountFromOneAndNeverLeaveTheText) {
    EXPECT_EQ(INSTR(1, "K0300/1.2/A", "/"), 6);
    // The search starts at position 7, but the result still counts from the start of the text.
    EXPECT_EQ(INSTR(7, "K0300/1.2/A", "/"), 10);
    EXPECT_EQ(INSTR(0, "abc", "a"), 0);
    EXPECT_EQ(INSTR(2, "abc", ""), 2);
    EXPECT_EQ(INSTR(1, "", ""), 0);

    // A negative start counts from the end: -3 in "abcd" is the b. A start of 0 gives nothing.
    const std::pair<std::string_view, std::string_view> pieces[] = {
        {MID("K21200/2.7/E", 8, 3), "2.7"},
        {MID("abc", 2, 9), "bc"},
        {MID("abc", 0, 2), ""},
        {MID("abc", 4, 2), ""},
        {MID("abcd", -3, 2), "bc"},
        {LEFT("abc", 9), "abc"},
        {LEFT("abc", -1), ""},
        {RIGHT("abc", 2), "bc"},
        {RIGHT("abc", 9), "abc"},
        {TRIM("  \ta b  "), "\ta b"},
        {EXTRACT("a--b--c", "--"), "a"},
        {EXTRACT("abc", "x"), "abc"},
    };
    for (const auto& [piece, expected] : pieces) EXPECT_EQ(piece, expected);
}

TEST(Text, FieldsKeepTheirBlanks) {
    EXPECT_EQ(PARSECOUNT("", ","), 1);
    EXPECT_EQ(PARSECOUNT("a, b,,c", ","), 4);
    const std::string_view fields[] = {"", "a", " b", "", "c", ""};
    for (int field = 0; field < 6; ++field) {
        // Fields 0 and 5 do not exist and read as empty, just like the real empty field 3. PARSE
        // takes "::" as one separator, PARSE_ANY takes either character.
        EXPECT_EQ(PARSE("a:: b::::c", "::", field), fields[field]);
        EXPECT_EQ(PARSE_ANY("a= b,,c", "=,", field), fields[field]);
    }
    // One pass only: the "ab" that closes up after the inner one is taken out stays.
    EXPECT_EQ(REMOVE("aabb-ab", "ab"), "ab-");
}

// The division sign \xF7 has no capital, though it lies among the small letters.
TEST(Text, UpperCaseIsThatOfAnsi) { EXPECT_EQ(UCASE("k0600/2.7/e \xE4\xF7"), "K0600/2.7/E \xC4\xF7"); }

TEST(Text, SplittingARowTrimsOnlyAfterASeparator) {
    using Fields = std::vector<std::string_view>;
    const auto split = [](std::string_view row) {
        Fields fields(3);
        // The count returned trims the vector, so an empty row leaves no fields and a fourth field
        // is dropped.
        fields.resize(SPLIT_TEXT(row, ',', fields));
        return fields;
    };
    EXPECT_EQ(split(" A, B , C "), (Fields{" A", "B ", "C"}));
    EXPECT_EQ(split("A,"), (Fields{"A", ""}));
    EXPECT_EQ(split("A,B,C,D"), (Fields{"A", "B", "C"}));
    EXPECT_EQ(split(""), Fields{});
}

}  // namespace
}  // namespace quendo
