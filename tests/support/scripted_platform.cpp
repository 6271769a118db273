// The platform interface, played from a script.
#include "tests/support/scripted_platform.hpp"

#include <cctype>
#include <cstring>

#include "platform/platform.hpp"

// The one object behind all functions below: they read their answers from it and add to its
// events. What a test sets or records here stays until something resets it.
quendo::test::Script quendo::test::script;

namespace quendo::platform {

using test::script;
using test::SpoolerFault;

char pathSeparator() { return '\\'; }

std::string moduleFileName() { return script.folder + "\\QUENDO32.dll"; }

// No script needs the catalogue or makes the library write an OLE string.
std::string_view loadStringResource(void* /*instance*/, int /*id*/, ResourceBuffer& /*buffer*/) { return ""; }
char* allocateOleString(std::string_view /*text*/) { return nullptr; }
void freeOleString(char* /*string*/) {}

// Null counts as an empty string, and the view ends at the first zero character.
std::string_view viewOleString(const char* string) { return string ? string : ""; }

void makeUpperCase(std::span<char> text) {
    // The cast to unsigned char is needed because std::toupper is undefined for the negative
    // values that characters above 127 can have.
    for (char& character : text) character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
}

std::optional<std::string> readFile(const std::string& path) {
    // Looked up with contains first, since the index operator alone would add an empty file to the
    // script.
    return script.files.contains(path) ? std::optional(script.files[path]) : std::nullopt;
}

void* createBitmap(const std::string& path, std::string_view /*contents*/) {
    // The handle is the address of script.picture, so the next picture replaces the data behind
    // earlier handles. A path that is not in the script throws.
    return &(script.picture = script.files.at(path));
}

void* createMetafile(std::string_view data) { return &(script.picture = data); }

std::string readProfileSection(const char* section, std::size_t /*room*/) {
    std::string block;
    // Each entry ends with a zero character, so "A" and "B" make a block of four bytes.
    for (const std::string& entry : script.printerPorts) block += entry + '\0';
    return std::strcmp(section, "PrinterPorts") == 0 ? block : "";
}

std::string readProfileString(const char* /*section*/, const char* /*key*/, const char* fallback, std::size_t room) {
    // One place is kept for the terminator: a room of 5 returns at most 4 characters of the
    // device.
    return script.device.empty() ? fallback : script.device.substr(0, room - 1);
}

void writeProfileString(const char* section, const char* key, const std::string& value) {
    script.events.push_back(std::string("write [") + section + "] " + key + "=" + value);
}

void announceProfileChange(const char* section) { script.events.push_back(std::string("announce ") + section); }

bool isWindows95Family() { return script.isWindows95Family; }

void* openPrinter(const std::string& name) {
    // Recorded before the fault is looked at, so a failed attempt to open appears among the events
    // too.
    script.events.push_back("open " + name);
    return script.spoolerFault == SpoolerFault::opening ? nullptr : &script;
}

std::optional<PrinterSettings> readPrinterSettings(void* /*printer*/) {
    if (script.spoolerFault == SpoolerFault::reading) return std::nullopt;
    // The event text of writePrinterSettings shows numbers in decimal, so 0x48 appears there as
    // 72.
    return PrinterSettings{"Laser", "LPT1:", 0x48, 15000, 45000};
}

bool writePrinterSettings(void* /*printer*/, const PrinterSettings& settings) {
    std::string event = "set " + settings.name + " " + settings.port;
    for (const std::uint32_t number : {settings.attributes, settings.notSelectedTimeout, settings.retryTimeout}) {
        event += " " + std::to_string(number);
    }
    // A write that fails is recorded as well.
    script.events.push_back(event);
    return script.spoolerFault != SpoolerFault::writing;
}

void closePrinter(void* /*printer*/) { script.events.emplace_back("close"); }

void showMessageBox(const char* text) { script.events.emplace_back(text); }

}  // namespace quendo::platform
