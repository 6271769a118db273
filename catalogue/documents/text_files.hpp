// The DOS text files beside the library: lines end with a carriage return, and Ctrl-Z ends the file.
#pragma once

#include <string>
#include <string_view>

namespace quendo::documents {

/// The text of a file up to its end or its Ctrl-Z; "" when it cannot be read.
std::string readTextFile(const std::string& path);

/// Takes the first character off `rest`, and with a carriage return the line feed that follows it.
void skipSeparator(std::string_view& rest);

/// What is kept of a line or a field: at most `length` characters, and nothing from a NUL on.
std::string_view keptText(std::string_view text, int length);

}  // namespace quendo::documents
