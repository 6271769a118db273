// The two picture formats, as far as it takes to refuse a foreign or truncated file: some systems' loaders trust the
// headers and read beyond the data.
#pragma once

#include <string_view>

namespace quendo::documents {

/// Whether `file` is a Windows bitmap with all its pixels.
bool isWholeBitmap(std::string_view file);

/// The metafile in `file`: all of it, or what follows the header of a placeable one.
std::string_view withoutPlaceableHeader(std::string_view file);

/// Whether `data` are a Windows metafile with all its records.
bool isWholeMetafile(std::string_view data);

}  // namespace quendo::documents
