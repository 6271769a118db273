// Reading the option flags, and the letters of their combinations.
#include "pricing/wheel/option_flags.hpp"

#include "frame/text.hpp"
#include "pricing/wheel/code_letters.hpp"

namespace quendo::wheelprice {
namespace {

// Turns the option digits into separate flags, and a whole combination into its two letters. Both
// work on the decimal digits, so 11 means the last two options and not the number eleven in
// binary.
constexpr int flagOfCi = 1000000;

constexpr Letters optionCodes[] = {
    {0, "OO"},      {1, "DB"},      {10, "RA"},     {11, "SK"},     {100, "RB"},    {101, "SL"},    {110, "RF"},
    {111, "TS"},    {1000, "RC"},   {1001, "SM"},   {1010, "RG"},   {1011, "TT"},   {10000, "RD"},  {10001, "SN"},
    {10010, "RH"},  {10011, "TU"},  {10100, "RU"},  {10101, "TB"},  {10110, "RK"},  {10111, "SP"},  {11000, "SA"},
    {11001, "TH"},  {11010, "RN"},  {11011, "ST"},  {100000, "RE"}, {100001, "SO"}, {100010, "RI"}, {100011, "TV"},
    {100100, "RV"}, {100101, "TC"}, {100110, "RL"}, {100111, "SQ"}, {101000, "SB"}, {101001, "TI"}, {101010, "RO"},
    {101011, "SU"}, {110000, "SG"}, {110001, "TN"}, {110011, "TX"}, {110100, "RX"}, {110101, "TE"}, {110110, "RQ"},
    {110111, "SW"}, {111000, "SD"}, {111001, "TK"}, {111010, "RS"}, {111011, "SY"},
};

}  // namespace

WHEEL_OPTION_FLAGS readOptionFlags(std::string_view digits) {
    // Places count from the end, starting at 1. In "101" the places 1 and 3 are ordered, and place
    // 4 lies beyond the text and is not.
    const auto isOrdered = [&](int place) { return place <= LEN(digits) && digits[LEN(digits) - place] == '1'; };
    return {isOrdered(1), isOrdered(2), isOrdered(3), isOrdered(4), isOrdered(5), isOrdered(6), isOrdered(7)};
}

std::string_view MAP_OPTION_FLAGS_TO_CODE(int optionFlags) {
    // Taking off the seventh digit leaves the six that the table knows: 1000011 becomes 11, which
    // gives "SK".
    return lettersOf(optionFlags >= flagOfCi ? optionFlags - flagOfCi : optionFlags, optionCodes, "");
}

}  // namespace quendo::wheelprice
