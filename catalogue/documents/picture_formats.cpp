// The headers of Windows bitmaps and metafiles. Their numbers are little-endian, as the processor's are.
#include "catalogue/documents/picture_formats.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "frame/maths.hpp"

namespace quendo::documents {
namespace {

using namespace std::string_view_literals;

/// The number at byte `offset`; bytes beyond the end read as 0.
template <class Integer>
std::int64_t numberAt(std::size_t offset, std::string_view bytes) {
    // Starting from 0 gives missing bytes their value: four bytes wanted at offset 10 of a 12-byte
    // file yield the two that exist, as the low half. The test of the offset is needed because
    // copy throws when it lies beyond the end.
    Integer number = 0;
    if (offset < bytes.size()) bytes.copy(reinterpret_cast<char*>(&number), sizeof number, offset);
    // Widened to 64 bits, so that unsigned 32-bit fields stay positive and the sums and products
    // made of them below do not overflow.
    return number;
}

enum Compression { uncompressed = 0, runLength8 = 1, runLength4 = 2, bitFields = 3 };

struct PixelLayout {
    std::int64_t width, height;  // a negative height puts the top row first
    std::int64_t bitsPerPixel;
    std::int64_t compression = uncompressed;
    std::int64_t compressedBytes = 0;
};

/// Reads a BITMAPCOREHEADER, or a BITMAPINFOHEADER and its longer successors.
std::optional<PixelLayout> readPixelLayout(std::string_view header) {
    constexpr std::size_t coreHeaderBytes = 12;
    constexpr std::size_t infoHeaderBytes = 40;
    // The short header has unsigned 16-bit dimensions and no compression field, so the defaults of
    // PixelLayout stand. Sizes between the two formats are refused.
    if (header.size() == coreHeaderBytes) {
        return PixelLayout{.width = numberAt<std::uint16_t>(4, header),
                           .height = numberAt<std::uint16_t>(6, header),
                           .bitsPerPixel = numberAt<std::uint16_t>(10, header)};
    }
    if (header.size() < infoHeaderBytes) return std::nullopt;
    return PixelLayout{.width = numberAt<std::int32_t>(4, header),
                       .height = numberAt<std::int32_t>(8, header),
                       .bitsPerPixel = numberAt<std::uint16_t>(14, header),
                       .compression = numberAt<std::uint32_t>(16, header),
                       .compressedBytes = numberAt<std::uint32_t>(20, header)};
}

bool fitsInto(std::int64_t bytes, const PixelLayout& pixels) {
    // Besides refusing odd layouts, this guarantees a row of at least 4 bytes, so the division
    // below never has a zero divisor.
    if (pixels.width <= 0 || pixels.height == 0 || !isOneOf(pixels.bitsPerPixel, 1, 4, 8, 16, 24, 32)) return false;
    // The length of run-length data does not follow from the dimensions, so the header's own byte
    // count is compared.
    if (isOneOf(pixels.compression, runLength8, runLength4)) return pixels.compressedBytes <= bytes;
    // A row of 10 pixels at 24 bits has 240 bits: (240 + 31) / 32 = 8 words, or 32 bytes.
    const std::int64_t rowBytes = (pixels.width * pixels.bitsPerPixel + 31) / 32 * 4;  // whole 32-bit words
    // Dividing the available bytes avoids the product of height and row size, which could exceed
    // 64 bits with extreme header values.
    return isOneOf(pixels.compression, uncompressed, bitFields) && std::abs(pixels.height) <= bytes / rowBytes;
}

}  // namespace

bool isWholeBitmap(std::string_view file) {
    constexpr int fileHeaderBytes = 14;
    const std::int64_t headerBytes = numberAt<std::uint32_t>(fileHeaderBytes, file);
    // The larger value is taken so that pixels are never counted from inside the headers, even if
    // the file states a smaller offset.
    const std::int64_t pixelOffset = std::max(numberAt<std::uint32_t>(10, file), fileHeaderBytes + headerBytes);
    // Once this passes, the info header lies wholly within the file, since the pixel offset is at
    // least its end. The substr below then cannot throw or come out short.
    if (!file.starts_with("BM") || pixelOffset >= std::ssize(file)) return false;
    const std::optional<PixelLayout> pixels =
        readPixelLayout(file.substr(fileHeaderBytes, static_cast<std::size_t>(headerBytes)));
    return pixels && fitsInto(std::ssize(file) - pixelOffset, *pixels);
}

std::string_view withoutPlaceableHeader(std::string_view file) {
    constexpr std::uint32_t signature = 0x9AC6CDD7;
    constexpr std::size_t headerBytes = 22;
    // The minimum keeps substr within range when a file has the signature but ends before byte 22.
    return numberAt<std::uint32_t>(0, file) == signature ? file.substr(std::min(headerBytes, file.size())) : file;
}

bool isWholeMetafile(std::string_view data) {
    constexpr int inMemory = 1;
    constexpr int onDisk = 2;
    constexpr int headerBytes = 18;
    // The suffix keeps all six bytes; without it the text would end at its first NUL.
    constexpr std::string_view endRecord = "\3\0\0\0\0\0"sv;
    const std::int64_t type = numberAt<std::uint16_t>(0, data);
    const std::int64_t headerWords = numberAt<std::uint16_t>(2, data);
    const std::int64_t version = numberAt<std::uint16_t>(4, data);
    const std::int64_t totalWords = numberAt<std::uint32_t>(6, data);
    // Metafile sizes count 16-bit words, so the header must state 9 of them for its 18 bytes.
    if (!isOneOf(type, inMemory, onDisk) || 2 * headerWords != headerBytes || !isOneOf(version, 0x100, 0x300)) {
        return false;
    }
    // Has to come before the substr below, which throws on shorter data. The fields above could be
    // read without it, as absent bytes count as 0.
    if (data.size() < headerBytes) return false;
    // Some drawing programs overstate the size of a complete file.
    return 2 * totalWords <= std::ssize(data) || data.substr(headerBytes).ends_with(endRecord);
}

}  // namespace quendo::documents
