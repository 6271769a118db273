// What the library needs from the operating system; windows*.cpp and portable*.cpp each supply all of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendo::platform {

// The library's own module

/// What separates a folder from the name inside it.
char pathSeparator();

/// The full name of the library's own file; "" when the system does not tell.
std::string moduleFileName();

using ResourceBuffer = std::array<char, 1024>;

/// The string resource `id` of the module, or "". The text may live in `buffer`.
std::string_view loadStringResource(void* instance, int id, ResourceBuffer& buffer);

// Texts

/// Upper-cases ANSI characters in place.
void makeUpperCase(std::span<char> text);

/// A new OLE string that holds `text` as ANSI bytes; null when there is no memory.
char* allocateOleString(std::string_view text);

/// The bytes of an OLE string; a null one is empty.
std::string_view viewOleString(const char* string);

/// Frees an OLE string, which may be null.
void freeOleString(char* string);

// Files and pictures

/// All the bytes of a regular file; nothing when it cannot be read, has 2 GiB or more, or is a folder, pipe or device.
std::optional<std::string> readFile(const std::string& path);

/// A handle, for the host to free, of the bitmap file at `path`, which holds `contents`; null when that fails.
void* createBitmap(const std::string& path, std::string_view contents);

/// A handle, for the host to free, of a metafile without placeable header; null when that fails.
void* createMetafile(std::string_view data);

// The user's profile. Sections and keys match in any letter case; an answer is cut to fit into `room` bytes.

/// The entries "key=value" of a section, with a NUL after each.
std::string readProfileSection(const char* section, std::size_t room);

std::string readProfileString(const char* section, const char* key, const char* fallback, std::size_t room);

void writeProfileString(const char* section, const char* key, const std::string& value);

/// Tells all top-level windows that a section has changed.
void announceProfileChange(const char* section);

// The print spooler

bool isWindows95Family();

struct PrinterSettings {
    std::string name, port;
    std::uint32_t attributes;
    std::uint32_t notSelectedTimeout, retryTimeout;  // ms
};

constexpr std::uint32_t defaultPrinterAttribute = 4;

/// A printer opened with all rights, or null.
void* openPrinter(const std::string& name);

std::optional<PrinterSettings> readPrinterSettings(void* printer);

/// Whether the spooler has accepted the settings.
bool writePrinterSettings(void* printer, const PrinterSettings& settings);

void closePrinter(void* printer);

// The user

/// Shows `text` and waits until the user has confirmed it.
void showMessageBox(const char* text);

}  // namespace quendo::platform
