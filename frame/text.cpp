// Operations on ANSI texts.
#include "frame/text.hpp"

#include "frame/numeric_environment.hpp"
#include "platform/platform.hpp"

namespace quendo {
namespace {

// Takes delimited texts apart and builds new ones. The field functions shorten a view from the
// front, delimiter by delimiter, and hand out pieces of the caller's text without copying, so that
// text must outlive them. PARSE and PARSE_ANY share one walk and differ in how they find a
// delimiter and how much they skip.
constexpr std::size_t nowhere = std::string_view::npos;

// Drops field - 1 fields with their delimiters, then cuts at the next delimiter: field 2 of
// "a,b,c" leaves "b,c" and gives "b". In the last field the search yields npos, which substr takes
// as all the rest. A missing field and an empty one look alike.
std::string_view pickField(std::string_view text, int field, std::size_t delimiterLength, auto findDelimiter) {
    if (field < 1) return "";
    for (; field > 1; --field) {
        const std::size_t end = findDelimiter(text);
        if (end == nowhere) return "";
        text.remove_prefix(end + delimiterLength);
    }
    return text.substr(0, findDelimiter(text));
}

}  // namespace

std::string joined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    std::string text(length, ' ');
    char* next = text.data();
    for (const std::string_view piece : pieces) {
        for (const char character : piece) *next++ = character;
    }
    return text;
}

std::string UCASE(std::string_view text) {
    std::string upper(text);
    platform::makeUpperCase(upper);
    // Must follow the platform call, or later calculations could round differently.
    restoreNumericEnvironment();
    return upper;
}

// Searches only what is left of the source, never the result, so a marker formed by the joined
// remains stays: "aabb" without "ab" gives "ab".
std::string REMOVE(std::string_view text, std::string_view marker) {
    std::string rest;
    // An empty marker would be found at 0 forever.
    for (std::size_t at = 0; !marker.empty() && (at = text.find(marker)) != nowhere;) {
        rest += text.substr(0, at);
        text.remove_prefix(at + marker.size());
    }
    return rest += text;
}

// Counts one more than the delimiters, which do not overlap: "a,b," has 3 fields, the last one
// empty.
int PARSECOUNT(std::string_view text, std::string_view delimiter) {
    int count = 1;
    for (std::size_t at = 0; !delimiter.empty() && (at = text.find(delimiter)) != nowhere; ++count) {
        text.remove_prefix(at + delimiter.size());
    }
    return count;
}

std::string_view PARSE(std::string_view text, std::string_view delimiter, int field) {
    return pickField(text, field, delimiter.size(), [&](std::string_view rest) { return rest.find(delimiter); });
}

std::string_view PARSE_ANY(std::string_view text, std::string_view delimiters, int field) {
    return pickField(text, field, 1, [&](std::string_view rest) { return rest.find_first_of(delimiters); });
}

// Entries of `fields` beyond the returned number keep their old values, and text beyond the room
// is dropped.
int SPLIT_TEXT(std::string_view text, char separator, std::span<std::string_view> fields) {
    if (text.empty()) return 0;
    int count = 0;
    for (std::string_view& field : fields) {
        const std::size_t end = std::find(text.begin(), text.end(), separator) - text.begin();
        field = text.substr(0, end);
        ++count;
        // Without this exit, substr would start past the end and throw.
        if (end == text.size()) break;
        text = TRIM(text.substr(end + 1));
    }
    return count;
}

}  // namespace quendo
