// The platform layer of the Linux library: stand-ins for the Windows services.
#include "platform/platform.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quendo::platform {
namespace {

/// Strings with consecutive ids.
struct StringTable {
    int firstId;
    std::span<const std::string_view> strings;
};

#include "string_tables.inc"  // `stringTables`, made from data/ by the build

using ByteCount = std::uint32_t;

/// The shape of OLE strings and picture handles: a block from malloc with the byte count, the bytes and a NUL.
char* allocateCountedBlock(std::string_view bytes) {
    const auto count = static_cast<ByteCount>(bytes.size());
    auto* block = static_cast<char*>(std::malloc(sizeof count + count + 1));
    if (!block) return nullptr;
    std::memcpy(block, &count, sizeof count);
    block[sizeof count + bytes.copy(block + sizeof count, count)] = '\0';
    return block;
}

struct OpenFile {
    const int descriptor;

    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

std::string programFileName() {
    std::array<char, PATH_MAX> name{};
    return readlink("/proc/self/exe", name.data(), name.size() - 1) > 0 ? name.data() : "";
}

/// Windows-1252, so that names match as they do in the DLL, whatever the host's locale.
char upperCaseOf(char character) {
    const auto code = static_cast<unsigned char>(character);
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7)) {
        return static_cast<char>(code - 0x20);
    }
    if (code == 0x9A || code == 0x9C || code == 0x9E) return static_cast<char>(code - 0x10);
    return code == 0xFF ? '\x9F' : character;
}

}  // namespace

char pathSeparator() { return '/'; }

std::string moduleFileName() {
    Dl_info symbol;
    link_map* module = nullptr;
    if (dladdr1(&stringTables, &symbol, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0) return "";
    const std::string_view loadedAs = module->l_name;
    if (loadedAs.empty()) return programFileName();
    if (loadedAs.starts_with('/')) return std::string(loadedAs);

    // The host may have changed its working folder since; the loader remembers where it found the file.
    std::array<char, 2 * std::size_t{PATH_MAX}> origin{};
    std::array<char, PATH_MAX> folder{};
    if (dlinfo(module, RTLD_DI_ORIGIN, origin.data()) != 0 || !realpath(origin.data(), folder.data())) return "";
    return std::string(folder.data()).append("/").append(loadedAs.substr(loadedAs.rfind('/') + 1));
}

std::string_view loadStringResource(void* /*instance*/, int id, ResourceBuffer& /*buffer*/) {
    for (const StringTable& table : stringTables) {
        const std::size_t index = static_cast<std::size_t>(id) - table.firstId;
        if (index < table.strings.size()) return table.strings[index];
    }
    return "";
}

void makeUpperCase(std::span<char> text) {
    for (char& character : text) character = upperCaseOf(character);
}

char* allocateOleString(std::string_view text) {
    char* block = allocateCountedBlock(text);
    return block ? block + sizeof(ByteCount) : nullptr;
}

std::string_view viewOleString(const char* string) {
    if (!string) return "";
    ByteCount count = 0;
    std::memcpy(&count, string - sizeof count, sizeof count);
    return {string, count};
}

void freeOleString(char* string) {
    if (string) std::free(string - sizeof(ByteCount));
}

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size > INT_MAX) return std::nullopt;

    std::string contents(status.st_size, '\0');
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t count = read(file.descriptor, &contents[done], contents.size() - done);
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return contents;
}

void* createBitmap(const std::string& /*path*/, std::string_view contents) { return allocateCountedBlock(contents); }

void* createMetafile(std::string_view data) { return allocateCountedBlock(data); }

// There is no spooler: no printer opens.
bool isWindows95Family() { return false; }
void* openPrinter(const std::string& /*name*/) { return nullptr; }
std::optional<PrinterSettings> readPrinterSettings(void* /*printer*/) { return std::nullopt; }
bool writePrinterSettings(void* /*printer*/, const PrinterSettings& /*settings*/) { return false; }
void closePrinter(void* /*printer*/) {}

void showMessageBox(const char* text) { std::fprintf(stderr, "%s\n", text); }

}  // namespace quendo::platform
