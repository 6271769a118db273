// What the price tables and order codes read of a model key: "K0600/2.7/E" is size code "0600" of series K.
#pragma once

#include <string_view>

#include "frame/text.hpp"

namespace quendo::plateprice {

constexpr char seriesOf(std::string_view key) { return key.empty() ? '\0' : key.front(); }

constexpr bool isAmongSeries(char series, std::string_view letters) {
    return std::find(letters.begin(), letters.end(), series) != letters.end();
}

/// Whether two characters stand before the size code, as in "K21200/2.7/E".
constexpr bool hasDoubleLayout(std::string_view key) { return MID(key, 7, 1) == "/"; }

constexpr std::string_view singleSizeCode(std::string_view key) { return MID(key, 2, 4); }
constexpr std::string_view doubleSizeCode(std::string_view key) { return MID(key, 3, 4); }

/// The size code of a key in either layout.
constexpr std::string_view sizeCodeOf(std::string_view key) {
    return hasDoubleLayout(key) ? doubleSizeCode(key) : singleSizeCode(key);
}

/// The size under which the tables list a size code, mm. Anything but four digits is 0, which no table lists.
constexpr int tableSizeOf(std::string_view sizeCode) {
    if (sizeCode.size() != 4) return 0;
    int size = 0;
    for (const char digit : sizeCode) {
        if (digit < '0' || digit > '9') return 0;
        size = 10 * size + (digit - '0');
    }
    return size;
}

}  // namespace quendo::plateprice
