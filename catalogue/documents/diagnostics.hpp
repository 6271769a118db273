// Message boxes by which a host's author sees that arguments reach the library intact.
#pragma once

#include <cstdint>
#include <string_view>

namespace quendo {

/// Shows the text, the number of its comma-separated fields, and each of them.
void showTextArgument(std::string_view text);

void showIntegerArgument(std::int16_t number);

}  // namespace quendo
