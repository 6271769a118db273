// Small picture files, made byte by byte after the published formats.
#pragma once

#include <initializer_list>
#include <string>

namespace quendo::test {

/// 16-bit words, little-endian. A 32-bit number is two of them, the low one first.
inline std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

/// 3 by 2 grey pixels of 24 bits; each row is padded from 9 bytes to 12.
inline std::string bitmapFile() {
    const std::string fileHeader = "BM" + words({78, 0, 0, 0, 54, 0});
    const std::string infoHeader = words({40, 0, 3, 0, 2, 0, 1, 24}) + std::string(24, '\0');
    return fileHeader + infoHeader + std::string(24, '\x80');
}

/// A header, a line to (20, 10) and the end record.
inline std::string metafile() {
    return words({1, 9, 0x300, 17, 0, 0, 5, 0, 0}) + words({5, 0, 0x213, 10, 20}) + words({3, 0, 0});
}

inline std::string placeableHeader() { return words({0xCDD7, 0x9AC6, 0, 0, 0, 20, 10, 96, 0, 0, 0x576F}); }

}  // namespace quendo::test
