// The maker's drawings: from a name through the index to a picture file.
#include "catalogue/documents/drawings.hpp"

#include "catalogue/documents/drawing_list.hpp"
#include "catalogue/documents/picture_formats.hpp"
#include "catalogue/documents/text_files.hpp"
#include "frame/library.hpp"
#include "frame/text.hpp"
#include "platform/platform.hpp"

namespace quendo {
namespace {

using namespace documents;

void* loadBitmapFile(const std::string& path) {
    const std::string file = platform::readFile(path).value_or("");
    return isWholeBitmap(file) ? platform::createBitmap(path, file) : nullptr;
}

void* LOAD_METAFILE(const std::string& path) {
    const std::string file = platform::readFile(path).value_or("");
    const std::string_view data = withoutPlaceableHeader(file);
    return isWholeMetafile(data) ? platform::createMetafile(data) : nullptr;
}

struct DrawingKind {
    const char* indexFile;
    const char* extension;
    int longestPath;
    void* (*load)(const std::string& path);
};
constexpr DrawingKind bitmaps = {"bmp.dat", ".BMP", 199, loadBitmapFile};
constexpr DrawingKind metafiles = {"wmf.dat", ".WMF", 254, LOAD_METAFILE};

/// Only the index, which is installed with the library and trusted like it, decides the path; `name` never enters it.
void* loadDrawing(const DrawingKind& kind, std::string_view name) {
    constexpr int longestFolder = 199;
    const char separator = platform::pathSeparator();
    const std::string folder(LEFT(GET_DLL_FOLDER(), longestFolder));
    const std::optional<std::string> file = findDrawingFile(readTextFile(folder + separator + kind.indexFile), name);
    if (!file) return nullptr;
    const std::string path = std::string(TRIM(folder)) + separator + *file + kind.extension;
    return kind.load(path.substr(0, kind.longestPath));
}

}  // namespace

void* loadBitmapDrawing(std::string_view name) { return loadDrawing(bitmaps, name); }

void* loadMetafileDrawing(std::string_view name) { return loadDrawing(metafiles, name); }

}  // namespace quendo
