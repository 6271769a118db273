// Operations on ANSI texts. Positions count from 1, and 0 means "nowhere". A returned view points into the argument.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quendo {

constexpr int LEN(std::string_view text) { return static_cast<int>(text.size()); }

/// The position of the first `pattern` at or after `start`.
constexpr int INSTR(int start, std::string_view text, std::string_view pattern) {
    if (start <= 0 || text.empty()) return 0;
    const std::size_t found = text.find(pattern, start - 1);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

constexpr bool contains(std::string_view text, std::string_view pattern) { return INSTR(1, text, pattern) > 0; }

constexpr std::string_view LEFT(std::string_view text, int count) { return text.substr(0, std::max(count, 0)); }

constexpr std::string_view RIGHT(std::string_view text, int count) {
    return text.substr(text.size() - LEFT(text, count).size());
}

/// The text from position `start` on; a negative start counts from the end.
constexpr std::string_view MID(std::string_view text, int start) {
    if (start < 0) return RIGHT(text, -start);
    return start == 0 || start > LEN(text) ? std::string_view("") : text.substr(start - 1);
}

constexpr std::string_view MID(std::string_view text, int start, int count) { return LEFT(MID(text, start), count); }

/// The trimming procedures remove spaces only; tabs stay.
constexpr std::string_view LTRIM(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

constexpr std::string_view RTRIM(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

constexpr std::string_view TRIM(std::string_view text) { return RTRIM(LTRIM(text)); }

/// The text before the first `marker`; all of it when there is none.
constexpr std::string_view EXTRACT(std::string_view text, std::string_view marker) {
    return text.substr(0, text.find(marker));
}

/// The pieces one after the other.
std::string joined(std::initializer_list<std::string_view> pieces);

std::string UCASE(std::string_view text);

/// The text without any `marker`.
std::string REMOVE(std::string_view text, std::string_view marker);

/// The number of fields between the delimiters; an empty text has one.
int PARSECOUNT(std::string_view text, std::string_view delimiter);

/// One field of the text, blanks kept; "" when there is no such field.
std::string_view PARSE(std::string_view text, std::string_view delimiter, int field);

/// As PARSE, but each character of `delimiters` ends a field.
std::string_view PARSE_ANY(std::string_view text, std::string_view delimiters, int field);

/// Splits a row into `fields`, as many as have room, and returns their number. The first field keeps its blanks,
/// the later ones lose their leading blanks, and the last one its trailing blanks too.
int SPLIT_TEXT(std::string_view text, char separator, std::span<std::string_view> fields);

}  // namespace quendo
