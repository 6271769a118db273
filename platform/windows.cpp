// The platform layer of the Windows DLL: plain Win32 calls.
#include "platform/platform.hpp"

#include <windows.h>

#include <oleauto.h>
#include <winspool.h>

#include <climits>
#include <memory>
#include <vector>

namespace quendo::platform {
namespace {

// The interface passes OLE strings as char*, but the API types them as wide strings. The cast
// changes the type and not the address, so lengths must be asked for in bytes.
BSTR asBstr(const char* string) { return reinterpret_cast<BSTR>(const_cast<char*>(string)); }

/// For the records of the spooler, which ask for writable texts and only read them.
char* asWritable(const std::string& text) { return const_cast<char*>(text.c_str()); }

// Level 5 stands for PRINTER_INFO_5A, the record that the reader and the writer below both cast
// to, so level and record have to change together.
constexpr DWORD printerInfoLevel = 5;
static_assert(defaultPrinterAttribute == PRINTER_ATTRIBUTE_DEFAULT);

}  // namespace

char pathSeparator() { return '\\'; }

std::string moduleFileName() {
    std::array<char, MAX_PATH> name{};
    // The lookup goes by file name, so the DLL must be loaded as QUENDO32.dll: a null handle would
    // make Windows answer with the path of the host program.
    GetModuleFileNameA(GetModuleHandleA("QUENDO32.dll"), name.data(), name.size());
    name.back() = '\0';  // old systems leave a cut name without its end
    return name.data();
}

std::string_view loadStringResource(void* instance, int id, ResourceBuffer& buffer) {
    // The length excludes the NUL and is 0 for a missing string, which gives an empty view. The
    // text lives in `buffer`, so the view is valid no longer than that.
    const int length = LoadStringA(static_cast<HINSTANCE>(instance), id, buffer.data(), buffer.size());
    return {buffer.data(), static_cast<std::size_t>(length)};
}

void makeUpperCase(std::span<char> text) { CharUpperBuffA(text.data(), text.size()); }

char* allocateOleString(std::string_view text) {
    // Copies the bytes unconverted and stores their count before them, so a NUL inside the text
    // survives.
    return reinterpret_cast<char*>(SysAllocStringByteLen(text.data(), text.size()));
}

// Counts bytes: a text of 5 gives 5 here, where SysStringLen would give 2 wide characters. A null
// string counts as 0.
std::string_view viewOleString(const char* string) { return {string, SysStringByteLen(asBstr(string))}; }

void freeOleString(char* string) { SysFreeString(asBstr(string)); }

std::optional<std::string> readFile(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // Closes the file on each return below. It comes after the check above because
    // INVALID_HANDLE_VALUE is not null and would be passed to CloseHandle.
    const std::unique_ptr<void, decltype(&CloseHandle)> closer(file, CloseHandle);
    if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
    DWORD sizeAbove4GiB = 0;
    const DWORD size = GetFileSize(file, &sizeAbove4GiB);
    // Both halves are needed: a file of 5 GiB reports 1 GiB in `size` and 1 in the upper half.
    if (size > INT_MAX || sizeAbove4GiB != 0) return std::nullopt;  // a failure is the largest size

    std::string contents(size, '\0');
    DWORD count = 0;
    // A short read counts as a failure, while an empty file succeeds with an empty string.
    if (!ReadFile(file, contents.data(), size, &count, nullptr) || count != size) return std::nullopt;
    return contents;
}

void* createBitmap(const std::string& path, std::string_view /*contents*/) {
    // LoadImageA reads the file itself, hence the unused contents. The zero width and height keep
    // the bitmap's own size.
    return LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
}

void* createMetafile(std::string_view data) {
    return SetMetaFileBitsEx(data.size(), reinterpret_cast<const BYTE*>(data.data()));
}

std::string readProfileSection(const char* section, std::size_t room) {
    std::string block(room, '\0');
    // The count includes the NUL after each entry but not the one that ends the block: "a=1" and
    // "b=2" give 8 bytes.
    block.resize(GetProfileSectionA(section, block.data(), room));
    return block;
}

std::string readProfileString(const char* section, const char* key, const char* fallback, std::size_t room) {
    std::string value(room, '\0');
    value.resize(GetProfileStringA(section, key, fallback, value.data(), room));
    return value;
}

void writeProfileString(const char* section, const char* key, const std::string& value) {
    WriteProfileStringA(section, key, value.c_str());
}

void announceProfileChange(const char* section) {
    // SendMessageA returns after the windows have handled the message, so the caller waits for
    // them and `section` has to live just as long as this call.
    SendMessageA(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(section));
}

bool isWindows95Family() {
    // Windows reads the size field to tell which record it was given, so it must be set before the
    // call.
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

void* openPrinter(const std::string& name) {
    PRINTER_DEFAULTSA defaults{.DesiredAccess = PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    return OpenPrinterA(asWritable(name), &printer, &defaults) ? printer : nullptr;
}

std::optional<PrinterSettings> readPrinterSettings(void* printer) {
    DWORD size = 0;
    // This call is expected to fail for want of room; it is made for the size it reports.
    GetPrinterA(printer, printerInfoLevel, nullptr, 0, &size);
    // Rounded up to whole DWORDs, which also aligns the record: 90 bytes take 23 elements, or 92
    // bytes. If no size was reported, the vector is empty and the second call fails.
    std::vector<DWORD> answer((size + sizeof(DWORD) - 1) / sizeof(DWORD));  // the record, and then its texts
    auto* bytes = reinterpret_cast<BYTE*>(answer.data());
    if (!GetPrinterA(printer, printerInfoLevel, bytes, answer.size() * sizeof(DWORD), &size)) return std::nullopt;

    const auto& info = *reinterpret_cast<const PRINTER_INFO_5A*>(bytes);
    // The record's text pointers lead into `answer`, which ends with this function, so the texts
    // are copied into strings here.
    return PrinterSettings{.name = info.pPrinterName ? info.pPrinterName : "",
                           .port = info.pPortName ? info.pPortName : "",
                           .attributes = info.Attributes,
                           .notSelectedTimeout = info.DeviceNotSelectedTimeout,
                           .retryTimeout = info.TransmissionRetryTimeout};
}

bool writePrinterSettings(void* printer, const PrinterSettings& settings) {
    PRINTER_INFO_5A info{.pPrinterName = asWritable(settings.name),
                         .pPortName = asWritable(settings.port),
                         .Attributes = settings.attributes,
                         .DeviceNotSelectedTimeout = settings.notSelectedTimeout,
                         .TransmissionRetryTimeout = settings.retryTimeout};
    return SetPrinterA(printer, printerInfoLevel, reinterpret_cast<BYTE*>(&info), 0);
}

void closePrinter(void* printer) { ClosePrinter(printer); }

void showMessageBox(const char* text) {
    MessageBoxA(nullptr, text, "QUENDO32", MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace quendo::platform
