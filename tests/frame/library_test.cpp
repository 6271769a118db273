// The library as its host meets it.
#include <gtest/gtest.h>

#include <filesystem>

#include "quendo32.h"

namespace {

TEST(Library, TellsItsFolder) {
    char folder[QUENDO_FOLDER_ROOM];
    SETDLLPATH(folder);
    const std::filesystem::path path(folder);
    EXPECT_TRUE(path.is_absolute() && path.has_filename()) << folder;
    EXPECT_TRUE(exists(path / "QUENDO32.dll") || exists(path / "QUENDO32.so")) << folder;
}

}  // namespace
