// Reading the codes that name a double-series exchanger.
//
//     2x K2 E 1200 - 1200 - 027 - 2E DB - 2 - 2 - 1 - 1500
//     |  |  | size   length spacing  |    |       |   length with the damper section
//     |  |  material                 |    variant accessory
//     |  series                      option
//     two exchangers (optional)
//
// The code itself has no blanks. A number ends at its first letter, and an unknown character means the plain build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/real.hpp"

namespace quendo {

/// The first 16 characters, "K2E1200-1200-027", which also serve as a code of their own.
struct DOUBLE_SERIES_CODE {
    std::string modelKey;  // without a variant letter, "K21200/2.7": short enough to need no heap
    char materialLetter;
    int plateMaterialCode;  // as the price reads it
    Real plateSize;         // mm
    Real lengthMm;          // without the damper section
    Real plateSpacing;      // mm
    int maxPackLength;      // mm; 0 for a spacing that has no standard
};

/// All 32 characters, with the codes as the price reads them.
struct PRODUCT_CODE {
    int exchangerCount;  // 2 behind the prefix "2x", else 1
    DOUBLE_SERIES_CODE series;
    bool paintedFramework;
    bool individuellTestedTightnessIncTestReport;
    bool closedPlateCuttingEdges;
    int variantCode;
    int damperCode;
    Real damperHeight;   // m
    Real totalLengthMm;  // with the damper section
};

// Both readers give nothing for a code of the wrong length.

std::optional<DOUBLE_SERIES_CODE> readDoubleSeriesCode(std::string_view code);
std::optional<PRODUCT_CODE> readProductCode(std::string_view code);

/// A spacing in tenths of a mm as a model key writes it: "027" is "2.7" and "100" is "10.0".
std::string spacingTextOf(std::string_view spacingCode);

/// Whether the standard data know this plate size, mm.
bool isStandardDoubleSize(int plateSize);

}  // namespace quendo
