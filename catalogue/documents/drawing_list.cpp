// The index of the drawings.
#include "catalogue/documents/drawing_list.hpp"

#include "catalogue/documents/text_files.hpp"
#include "frame/model_rows.hpp"
#include "frame/text.hpp"

namespace quendo::documents {
namespace {

constexpr int longestKey = 29;
constexpr int longestFileField = 199;  // before trimming
constexpr int longestFileName = 29;    // after it

/// Takes the characters before position `end` off `rest`; all of them when `end` lies beyond it.
std::string_view takeUpTo(std::size_t end, std::string_view& rest) {
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(taken.size());
    return taken;
}

/// A field in quotes may hold commas and line ends. There is none when the closing quote is missing.
std::optional<std::string> takeQuotedField(std::string_view& rest) {
    rest.remove_prefix(1);
    const std::string_view field = takeUpTo(rest.find('"'), rest);
    if (rest.empty()) return std::nullopt;
    takeUpTo(rest.find_first_not_of(" \t\n", 1), rest);
    if (rest.starts_with(',') || rest.starts_with('\r')) skipSeparator(rest);
    return std::string(field);
}

std::string takePlainField(std::string_view& rest) {
    std::string field(takeUpTo(rest.find_first_of(",\r"), rest));
    skipSeparator(rest);
    std::erase(field, '\t');
    std::erase(field, '\n');
    return field;
}

std::optional<std::string> takeField(std::string_view& rest) {
    rest = LTRIM(rest);
    return rest.starts_with('"') ? takeQuotedField(rest) : takePlainField(rest);
}

}  // namespace

std::optional<std::string> findDrawingFile(std::string_view DRAWING_LIST, std::string_view name) {
    const std::string wantedKey = UCASE(TRIM(name));
    for (std::string_view rest = DRAWING_LIST; !rest.empty();) {
        const std::optional<std::string> keyField = takeField(rest);
        const std::optional<std::string> fileField = takeField(rest);
        if (!keyField || !fileField) break;
        const std::string_view key = TRIM(keptText(*keyField, longestKey));
        if (key == ROW_END_MARKER) break;
        if (UCASE(key) == wantedKey) {
            return std::string(LEFT(TRIM(keptText(*fileField, longestFileField)), longestFileName));
        }
    }
    return std::nullopt;
}

}  // namespace quendo::documents
