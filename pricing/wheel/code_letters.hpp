// The letters that the order codes of both price models have in common.
#pragma once

#include <span>
#include <string_view>

#include "frame/tables.hpp"

namespace quendo::wheelprice {

/// Stands in an order code in place of a letter that does not exist. Hosts hold such codes.
constexpr std::string_view notValid = "Not Valid";

struct Letters {
    int code;
    std::string_view text;
};

constexpr std::string_view lettersOf(int code, std::span<const Letters> table, std::string_view otherwise = notValid) {
    const Letters* row = findRowBy(table, &Letters::code, code);
    return row ? row->text : otherwise;
}

inline constexpr Letters materialLetters[] = {{0, "A"}, {1, "E"}, {2, "H"}, {3, "C"}, {4, "H"},
                                              {5, "D"}, {6, "K"}, {7, "M"}, {8, "P"}, {9, "L"}};
inline constexpr Letters orientationLetters[] = {{0, "H"}, {1, "V"}};
inline constexpr Letters optionALetters[] = {{0, "0"}, {1, "A"}, {2, "B"}, {5, "E"}, {6, "F"}};
inline constexpr Letters optionBLetters[] = {{0, "0"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}};
inline constexpr Letters driveLetters[] = {{0, "0"}, {1, "R"}, {2, "P"}};
inline constexpr Letters rotorTypeLetters[] = {
    {0, "0"},  {2, "2"},  {5, "5"},  {6, "6"},  {7, "7"},  {8, "8"},  {9, "9"},  {10, "A"}, {11, "E"}, {12, "F"},
    {13, "G"}, {14, "H"}, {15, "I"}, {16, "J"}, {17, "K"}, {18, "L"}, {19, "M"}, {20, "N"}, {21, "B"},
};

}  // namespace quendo::wheelprice
