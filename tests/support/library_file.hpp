// A file in the folder of the real library, for the length of a test.
// The tests that use one take turns, by the resource lock of their programs.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "quendo32.h"

namespace quendo::test {

class LibraryFile {
public:
    LibraryFile(const std::string& name, const std::string& contents) {
        char folder[QUENDO_FOLDER_ROOM];
        SETDLLPATH(folder);
        path_ = std::filesystem::path(folder) / name;
        write(contents);
    }
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;
    ~LibraryFile() { remove(); }

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& contents) const {
        remove();
        std::ofstream(path_, std::ios::binary) << contents;
    }

    std::string read() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void remove() const { std::filesystem::remove(path_); }

private:
    std::filesystem::path path_;
};

}  // namespace quendo::test
