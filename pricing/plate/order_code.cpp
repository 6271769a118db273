// Putting an order code together.
#include "pricing/plate/order_code.hpp"

#include <initializer_list>

#include "frame/tables.hpp"

namespace quendo::plateprice {
namespace {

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

std::string concatenated(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    std::string text(length, ' ');
    char* next = text.data();
    for (const std::string_view piece : pieces) {
        for (const char character : piece) *next++ = character;
    }
    return text;
}

}  // namespace

std::string joinOrderCode(const OrderCodeSegments& segments) {
    return concatenated({segments.countPrefix,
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
    return findRowWhere(OPTION_COMBINATION_TABLE, isChosen)->code;
}

}  // namespace quendo::plateprice
