// Texts and OLE strings of the host.
#include "frame/boundary.hpp"

#include <new>
#include <utility>

#include "frame/numeric_environment.hpp"
#include "platform/platform.hpp"

namespace quendo {

// Reads the host's texts as views, without copying them, and writes texts back into its buffers or
// OLE strings. Calls that read through the platform are followed by a restore of the numeric
// environment.
std::string_view readText(const char* text) { return text ? text : ""; }

void writeText(std::string_view text, char* buffer) {
    std::char_traits<char>::move(buffer, text.data(), text.size());  // the text may be a piece of the buffer
    // The NUL comes after the move, as it could otherwise overwrite part of an overlapping text.
    buffer[text.size()] = '\0';
}

void writeTextIfChanged(std::string_view text, char* buffer) {
    if (readText(buffer) != text) writeText(text, buffer);
}

std::string_view readOleString(const char* string) {
    const std::string_view text = platform::viewOleString(string);
    restoreNumericEnvironment();
    return text;
}

std::string_view readOleString(const char* const* string) { return string ? readOleString(*string) : ""; }

void replaceOleString(std::string_view text, char** string) {
    replaceOleStringOrClear(text, string);
    if (!*string) throw std::bad_alloc();
}

void replaceOleStringOrClear(std::string_view text, char** string) noexcept {
    // The new string is allocated before the old one is freed, so the text may lie in the old one.
    platform::freeOleString(std::exchange(*string, platform::allocateOleString(text)));
}

}  // namespace quendo
