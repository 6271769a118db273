// The layout that the order codes of both series share.
#pragma once

#include <string>
#include <string_view>

namespace quendo::plateprice {

/// "KA0600-1200-027-2EOO-0-0-0-1200", cut into its segments. Hosts hold codes in which a segment is empty.
struct OrderCodeSegments {
    std::string_view countPrefix;    // marks two exchangers
    std::string_view series;         // K
    std::string_view material;       // A
    std::string_view size;           // 0600, mm
    std::string netLength;           // 1200, mm without the damper section
    std::string spacing;             // 027, tenths of a mm
    std::string construction;        // 2
    std::string_view variantLetter;  // E
    std::string_view options;        // OO
    std::string variant;             // 0
    int sizeClass;                   // 0
    std::string_view accessory;      // 0
    std::string totalLength;         // 1200, mm
};

std::string joinOrderCode(const OrderCodeSegments& segments);

/// The two letters for a choice of options.
std::string_view GET_OPTION_COMBINATION_CODE(bool testReport, bool paintedFramework, bool closedEdges);

}  // namespace quendo::plateprice
