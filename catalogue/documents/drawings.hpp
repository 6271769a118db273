// The maker's drawings, by name. A handle is the host's to free; it is null when there is no such drawing.
#pragma once

#include <string_view>

namespace quendo {

void* loadBitmapDrawing(std::string_view name);

void* loadMetafileDrawing(std::string_view name);

}  // namespace quendo
