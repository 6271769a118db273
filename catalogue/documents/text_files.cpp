// The DOS text files beside the library.
#include "catalogue/documents/text_files.hpp"

#include "frame/text.hpp"
#include "platform/platform.hpp"

namespace quendo::documents {

std::string readTextFile(const std::string& path) {
    constexpr std::string_view controlZ = "\x1A";
    std::string text = platform::readFile(path).value_or("");
    // The size is worked out before the text is resized, so the view that EXTRACT returns is no
    // longer needed by then.
    text.resize(EXTRACT(text, controlZ).size());
    return text;
}

void skipSeparator(std::string_view& rest) {
    // A line feed goes only together with a carriage return before it; otherwise one character is
    // taken, whichever it is.
    if (!rest.empty()) rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
}

std::string_view keptText(std::string_view text, int length) {
    text = LEFT(text, length);
    return text.substr(0, text.find('\0'));
}

}  // namespace quendo::documents
