// How a drawing is found in its index, and which files count as pictures.
#include <gtest/gtest.h>

#include "quendo32.h"
#include "tests/support/pictures.hpp"
#include "tests/support/scripted_platform.hpp"

namespace quendo::test {
namespace {

/// The data behind the handle that an export answers; "" for the null handle.
std::string drawing(decltype(&GET_PICTURE) getDrawing, const std::string& name) {
    // Starts as a non-null address that is not the picture, so an export that leaves the handle
    // untouched fails the check below.
    QuendoHandle handle = &script;
    getDrawing(name.c_str(), &handle);
    EXPECT_TRUE(handle == nullptr || handle == &script.picture);
    return handle ? script.picture : "";
}

// The index is sound and leads to the file, so the answer depends on the content of the file
// alone.
bool isLoadedAsBitmap(const std::string& file) {
    script = {.files = {{"D:\\Lib\\bmp.dat", "key,file"}, {"D:\\Lib\\file.BMP", file}}};
    return !drawing(GET_PICTURE, "key").empty();
}

// Gives back the data and not just a yes or no, because the tests also check what was cut off
// before loading.
std::string loadedAsMetafile(const std::string& file) {
    script = {.files = {{"D:\\Lib\\wmf.dat", "key,file"}, {"D:\\Lib\\file.WMF", file}}};
    return drawing(GET_WMF, "key");
}

// Overwrites 16-bit words from a byte offset and keeps the length of the file. A 32-bit field
// takes two values, the low word first.
std::string patched(std::string file, std::size_t offset, std::initializer_list<int> values) {
    return file.replace(offset, 2 * values.size(), words(values));
}

// Index fields are trimmed, then cut to 29 characters, while the requested name is not cut: a key
// of 30 is found by its first 29 and not by all 30. Before trimming, a field is cut at 199, so 196
// blanks and "onetwo" leave "one". ENDDATA ends the index only in capitals, and the byte 1A ends
// it anywhere. A quote left open makes its row useless.
TEST(Drawings, AreFoundThroughTheIndex) {
    const std::string x29(29, 'x');
    const struct {
        std::string index, name, file;
        bool isFound = true;
    } cases[] = {
        {"a,one\r\n  Key  ,  two  \r\nkey,three\r\n", " kEY ", "two"},
        {"a,one\r\n\"b, c\" \t\n,\" two\"\r\n", "b, c", "two"},
        {"\"a\r\n\",\"one\"\r\n\"b\"\"two\"", "b", "two"},
        {"a,one,b\rt\tw\no", "b", "two"},
        {"a,wheels\\one", "a", "wheels\\one"},
        {x29 + "y,one", x29, "one"},
        {x29 + "y,one", x29 + "y", "one", false},
        {"a,\"  " + x29 + "y\"", "a", x29},
        {"a,\"" + std::string(196, ' ') + "onetwo\"", "a", "one"},
        {std::string(1 << 20, 'x') + ",one\r\nb,two", "b", "two"},
        {"enddata,one\r\nb,two", "b", "two"},
        {" ENDDATA ,one\r\nb,two", "b", "two", false},
        {"ENDDATA,one", "ENDDATA", "one", false},
        {"a,one\x1A\r\nb,two", "a", "one"},
        {"a,one\x1A\r\nb,two", "b", "two", false},
        {"a,\"one", "a", "one", false},
        {"\"a,one", "a", "one", false},
        {"a,one\r\n", "", "", false},
        {"", "a", "a", false},
    };
    for (const auto& [index, name, file, isFound] : cases) {
        // The picture is present in each row, including those that expect nothing, so a null
        // handle there comes from the index.
        script = {.files = {{"D:\\Lib\\bmp.dat", index}, {"D:\\Lib\\" + file + ".BMP", bitmapFile()}}};
        EXPECT_EQ(!drawing(GET_PICTURE, name).empty(), isFound) << index.substr(0, 80);
    }
}

// The name of the picture adds 9 characters to the folder. A bitmap therefore loads up to a path
// of 190 + 9 = 199 characters and a metafile up to 199 + 9 = 208.
TEST(Drawings, HaveShorterPathsAsBitmapsThanAsMetafiles) {
    const struct {
        std::size_t folderLength;
        bool hasBitmap, hasMetafile;
    } cases[] = {{190, true, true}, {191, false, true}, {199, false, true}, {200, false, false}};
    for (const auto& [folderLength, hasBitmap, hasMetafile] : cases) {
        const std::string folder(folderLength, 'f');
        script = {.folder = folder,
                  .files = {{folder + "\\bmp.dat", "key,file"},
                            {folder + "\\wmf.dat", "key,file"},
                            {folder + "\\file.BMP", bitmapFile()},
                            {folder + "\\file.WMF", metafile()}}};
        EXPECT_EQ(!drawing(GET_PICTURE, "key").empty(), hasBitmap) << folderLength;
        EXPECT_EQ(!drawing(GET_WMF, "key").empty(), hasMetafile) << folderLength;
    }
}

TEST(Drawings, OnlyWholeBitmapsReachTheLoader) {
    // The two words form the 32-bit height -2, which in a bitmap means two rows stored from the
    // top down.
    const std::string topDown = patched(bitmapFile(), 22, {-2, -1});
    // 600 by 400 pixels of 8 bits would take 240000 bytes uncompressed. The compression field is 1
    // and the stated image size 24, so the file must be measured by that size.
    const std::string runLength = patched(bitmapFile(), 18, {600, 0, 400, 0, 1, 8, 1, 0, 24, 0});
    // The old 12-byte header: 14 + 12 = 26 bytes before the pixels, then one pixel of 3 bytes
    // padded to 4, which makes 30.
    const std::string coreHeader = "BM" + words({30, 0, 0, 0, 26, 0}) + words({12, 0, 1, 1, 1, 24}) + "BGR.";
    for (const std::string& file : {bitmapFile(), topDown, runLength, coreHeader}) {
        EXPECT_TRUE(isLoadedAsBitmap(file));
        // Tries each shorter length, from the empty file to one byte short of the whole.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(isLoadedAsBitmap(file.substr(0, size))) << size;
        }
    }
    EXPECT_FALSE(isLoadedAsBitmap(patched(bitmapFile(), 0, {0})));                             // no signature
    EXPECT_FALSE(isLoadedAsBitmap(patched(bitmapFile(), 14, {-1, -1})));                       // a header of 4 GiB
    EXPECT_FALSE(isLoadedAsBitmap(patched(bitmapFile(), 18, {0})));                            // no width
    // The width is 2^30, the height has a magnitude of 2^31 and a pixel takes 4 bytes; the product
    // no longer fits a signed 64-bit integer.
    EXPECT_FALSE(isLoadedAsBitmap(patched(bitmapFile(), 18, {0, 0x4000, 0, 0x8000, 1, 32})));  // 2^63 bytes
}

TEST(Drawings, OnlyWholeMetafilesReachTheLoader) {
    for (const std::string& file : {metafile(), placeableHeader() + metafile()}) {
        // The placeable header is taken off before loading, so both forms hand over the same
        // bytes.
        EXPECT_EQ(loadedAsMetafile(file), metafile());
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_EQ(loadedAsMetafile(file.substr(0, size)), "") << size;
        }
    }
    // Changes the low word of the size field in the metafile header. Such a file is still loaded,
    // and the field is passed on uncorrected.
    const std::string overstated = patched(metafile(), 6, {28});
    EXPECT_EQ(loadedAsMetafile(overstated), overstated);
    EXPECT_EQ(loadedAsMetafile(bitmapFile()), "");
}

}  // namespace
}  // namespace quendo::test
