// The index of the drawings: records of two comma-separated fields, a key and a file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendo::documents {

/// The file name, without extension, of the first record whose key is `name` but for letter case and outer blanks.
std::optional<std::string> findDrawingFile(std::string_view DRAWING_LIST, std::string_view name);

}  // namespace quendo::documents
