// Putting an order code together.
#include "pricing/plate/order_code.hpp"

#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace quendo::plateprice {
namespace {

// Builds the text of an order code from segments that the caller has already formatted, and finds
// the two option letters that go into it. Joining checks and pads nothing, so widths and leading
// zeros are the caller's concern. The option letters come from a table keyed by three switches.
struct OptionCombination {
    bool testReport, paintedFramework, closedEdges;
    std::string_view code;
};
constexpr OptionCombination OPTION_COMBINATION_TABLE[] = {
    {false, false, false, "OO"},  //
    {true, false, false, "DA"},   //
    {false, true, false, "DB"},   //
    {false, false, true, "DC"},   //
    {true, true, false, "DG"},    //
    {true, false, true, "DH"},    //
    {false, true, true, "DI"},    //
    {true, true, true, "DL"},
};

}  // namespace

// An empty segment leaves its hyphens standing, so the code has seven separators whatever is
// missing.
std::string joinOrderCode(const OrderCodeSegments& segments) {
    return joined({segments.countPrefix,
                   segments.series,
                   segments.material,
                   segments.size,  //
                   "-",
                   segments.netLength,  //
                   "-",
                   segments.spacing,  //
                   "-",
                   segments.construction,
                   segments.variantLetter,
                   segments.options,  //
                   "-",
                   segments.variant,  //
                   "-",
                   std::to_string(segments.sizeClass),  //
                   "-",
                   segments.accessory,  //
                   "-",
                   segments.totalLength});
}

std::string_view GET_OPTION_COMBINATION_CODE(bool testReport, bool paintedFramework, bool closedEdges) {
    const auto isChosen = [&](const OptionCombination& row) {
        return row.testReport == testReport && row.paintedFramework == paintedFramework &&
               row.closedEdges == closedEdges;
    };
    // The row is used without a check, which holds because the table lists all eight combinations
    // of the three switches. Removing a row would break this.
    return findRowWhere(OPTION_COMBINATION_TABLE, isChosen)->code;
}

}  // namespace quendo::plateprice
