// The product list and the drawings as real files beside the real library.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "quendo32.h"
#include "tests/support/library_file.hpp"
#include "tests/support/pictures.hpp"

namespace quendo::test {
namespace {

#ifdef _WIN32
// Runs the document exports on files written beside the library, so that real file access and real
// handles are tested. On Windows a handle is a GDI object; elsewhere it is an allocated block with
// a 32-bit byte count ahead of the data. The helpers have the same names on both platforms, which
// lets the tests below stay common. They also free the handle, so a handle can be passed to them
// only once.
void expectBitmapAndFree(QuendoHandle handle) {
    BITMAP bitmap{};
    EXPECT_NE(GetObjectA(handle, sizeof bitmap, &bitmap), 0);
    EXPECT_EQ(bitmap.bmWidth, 3);
    EXPECT_EQ(bitmap.bmHeight, 2);
    EXPECT_TRUE(DeleteObject(handle));
}

// The first call, without a buffer, only asks for the size; the second copies the data, which must
// happen before the metafile is deleted.
std::string takeMetafile(QuendoHandle handle) {
    const auto metafile = static_cast<HMETAFILE>(handle);
    std::string data(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, data.size(), data.data());
    EXPECT_TRUE(DeleteMetaFile(metafile));
    return data;
}
#else
// A null handle gives an empty text, and free accepts null.
std::string takeBlock(QuendoHandle handle) {
    const auto* count = static_cast<const std::uint32_t*>(handle);
    std::string data = count ? std::string(reinterpret_cast<const char*>(count + 1), *count) : "";
    free(handle);
    return data;
}

void expectBitmapAndFree(QuendoHandle handle) { EXPECT_EQ(takeBlock(handle), bitmapFile()); }

std::string takeMetafile(QuendoHandle handle) { return takeBlock(handle); }
#endif

std::string products() {
    char text[3 * QUENDO_PRODUCT_LINE_ROOM + 1] = "stale";
    GET_PRODUCTS(text);
    return text;
}

QuendoHandle drawing(decltype(&GET_PICTURE) getDrawing, const char* name) {
    // Its own address serves as a non-null start value, so a refusal is seen only if the export
    // itself stores null.
    QuendoHandle handle = &handle;
    getDrawing(name, &handle);
    return handle;
}

/// Leaves an empty file, none, a folder and a pipe in the file's place, and expects `isRefused` each time.
void expectStandInsRefused(const LibraryFile& file, auto isRefused) {
    file.write("");
    EXPECT_TRUE(isRefused()) << "an empty " << file.path();
    file.remove();
    EXPECT_TRUE(isRefused()) << "no " << file.path();
    create_directory(file.path());
    EXPECT_TRUE(isRefused()) << "a folder as " << file.path();
    file.remove();
#ifndef _WIN32
    // Opening a pipe for reading normally waits for a writer, and there is none. An export that
    // does not look at the kind of file first would hang here.
    ASSERT_EQ(mkfifo(file.path().c_str(), 0600), 0);
    EXPECT_TRUE(isRefused()) << "a pipe as " << file.path();
#endif
}

TEST(RealFiles, ProductList) {
    const LibraryFile list("qprodukt.dat", " Plates \r\nWheels\nin casings\r\nDampers");
    EXPECT_EQ(products(), "Plates\r\nWheels\nin casings\r\nDampers\r\n");
    expectStandInsRefused(list, [] { return products().empty(); });
}

TEST(RealFiles, Bitmaps) {
    // C4 and E4 are the capital and the small form of one letter in the Windows Latin code page,
    // so ignoring case has to reach beyond ASCII.
    const LibraryFile index("bmp.dat", "GEH\xC4USE,casing\r\nENDDATA,\r\n");
    const LibraryFile picture("casing.BMP", bitmapFile());
    expectBitmapAndFree(drawing(GET_PICTURE, "geh\xE4use"));
    // Must come last, because it overwrites the picture. A refused drawing is null, so nothing is
    // left to free.
    expectStandInsRefused(picture, [] { return !drawing(GET_PICTURE, "geh\xE4use"); });
}

TEST(RealFiles, Metafiles) {
    const LibraryFile index("wmf.dat", "A,plain\r\nB,placeable\r\n");
    const LibraryFile plain("plain.WMF", metafile());
    const LibraryFile placeable("placeable.WMF", placeableHeader() + metafile());
    EXPECT_EQ(takeMetafile(drawing(GET_WMF, "A")), metafile());
    EXPECT_EQ(takeMetafile(drawing(GET_WMF, "B")), metafile());
    // Here the index is replaced and the pictures stay, whereas the bitmap test replaces the
    // picture.
    expectStandInsRefused(index, [] { return !drawing(GET_WMF, "A"); });
}

}  // namespace
}  // namespace quendo::test
