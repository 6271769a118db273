// Selection runs as a host asks for them and reads them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "quendo32.h"
#include "tests/support/plate_requests.hpp"
#include "tests/support/wheel_requests.hpp"

namespace quendo::test {

/// In winter, with limits that drop nothing.
struct PlateSelection {
    std::string seriesFilter;
    PlateInputs inputs = plateInputs(2, 1);
    std::array<double, QUENDO_PLATE_LIMIT_COUNT> limits = {1e9, 0, 1e9, -1e9, 1e9};
    std::array<double, QUENDO_PLATE_OPTION_COUNT> options = {0, 2, 2};
    std::uint8_t efficiencySelector = 0;

    // Kept apart from run() so that a test can pass its own buffer, which has to offer
    // QUENDO_PLATE_LIST_ROOM characters.
    void runInto(char* list) const {
        GET_CALCULATIONALLVB6(inputs.data(), list, efficiencySelector, seriesFilter.c_str(), limits.data(),
                              options.data());
    }

    std::string run() const {
        // The vector starts as zeros, so a call that writes nothing gives an empty string.
        std::vector<char> list(QUENDO_PLATE_LIST_ROOM);
        runInto(list.data());
        return list.data();
    }
};

inline std::array<double, QUENDO_WHEEL_SELECTION_IN_COUNT> wheelSelectionInputs(const Season& season = winter) {
    std::array<double, QUENDO_WHEEL_SELECTION_IN_COUNT> inputs{};
    // Copies the inputs that come before the air pressure, which relies on both layouts having the
    // same order up to there. The flows and sizes passed as 0 are placeholders for the caller to
    // set.
    std::copy_n(wheelInputs(0, 0, 0, season).begin(), QUENDO_WHEEL_SELECTION_IN_AIR_PRESSURE, inputs.begin());
    inputs[QUENDO_WHEEL_SELECTION_IN_AIR_PRESSURE] = seaLevelPressure;
    return inputs;
}

/// In winter at 3 kg/s, in a casing, up to 3800 mm in steps of 500, with limits that drop nothing.
struct WheelSelection {
    std::string materialCodeList = "0";
    std::string wellHeightList;
    std::string familyCodeList;
    std::array<double, QUENDO_WHEEL_SELECTION_IN_COUNT> inputs = wheelSelectionInputs();
    std::array<double, QUENDO_WHEEL_LIMIT_COUNT> limits = {3800, 0, 0, 1e9, 1e9, -1e9, -1e9, 0, 500};
    std::array<double, QUENDO_WHEEL_OPTION_COUNT> options = {1};
    std::uint8_t efficiencySelector = 0;

    std::size_t room() const {
        const double step = limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP];
        // One more than the commas: "0,3,5" counts as three materials, and an empty list as one.
        const auto materials = std::count(materialCodeList.begin(), materialCodeList.end(), ',') + 1;
        // The step is capped at 9999 before the cast, as a huge value would not fit an int. A step
        // below 1 or one that is not a number counts as 1.
        return QUENDO_WHEEL_LIST_ROOM(materials, step >= 1 ? static_cast<int>(std::min(step, 9999.0)) : 1);
    }

    void runInto(char* list) const {
        GET_WHEELCALCALLVB6(inputs.data(), materialCodeList.c_str(), list, &efficiencySelector, limits.data(),
                            options.data(), wellHeightList.c_str(), familyCodeList.c_str());
    }

    std::string run() const {
        // These characters start uninitialised, unlike those in PlateSelection, so reading them
        // back relies on the call having written a terminated string.
        const std::unique_ptr<char[]> list(new char[room()]);
        runInto(list.get());
        return list.get();
    }
};

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces in the middle are kept but one at the very end is dropped: "a;;b" gives three
    // pieces, "a;b;" two and an empty text none.
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// An entry's name or order code, and then its fields from 1 on.
using Entry = std::vector<std::string>;

inline std::vector<Entry> entriesOf(const std::string& list) {
    std::vector<Entry> entries;
    // The outer split has to come first, as each entry holds its own semicolons: "A;1_B;2" gives
    // two entries of two fields. An underscore inside a field would break an entry in two.
    for (const std::string& entry : split(list, '_')) entries.push_back(split(entry, ';'));
    return entries;
}

}  // namespace quendo::test
