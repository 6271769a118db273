// The system's default printer: an attribute in the spooler on Windows 95, elsewhere a value of the user's profile.
#include "catalogue/documents/default_printer.hpp"

#include <memory>
#include <vector>

#include "frame/library.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "platform/platform.hpp"

namespace quendo {
namespace {

/// Entries of the form "name=driver,port,timeout,timeout".
using PRINTER_LIST = std::vector<std::string>;

// Also serves for text without "=" in deviceValueOf's sense of a first field: the result is a view
// into the entry, valid only while the entry lives.
std::string_view nameOf(std::string_view entry) { return PARSE(entry, "=", 1); }

PRINTER_LIST LIST_PRINTERS() {
    constexpr std::size_t sectionRoom = 32767;
    constexpr std::size_t mostPrinters = 20;
    const std::string block = platform::readProfileSection("PrinterPorts", sectionRoom);
    PRINTER_LIST printers;
    // The block holds strings that each end in a NUL, with an empty string after the last. Each
    // step moves past one string and its NUL: in "A=x", "B=y" the position goes from 0 to 4 to 8,
    // where a NUL stops the loop. Reading also stops at mostPrinters, and later entries then count
    // as not listed.
    for (std::size_t at = 0; at < block.size() && block[at] != '\0' && printers.size() < mostPrinters;) {
        at += printers.emplace_back(&block[at]).size() + 1;
    }
    return printers;
}

/// The entry of the default printer, or null.
const std::string* FIND_DEFAULT_PRINTER(const PRINTER_LIST& printers) {
    constexpr std::size_t deviceRoom = 255;
    // The fallback of bare commas has an empty first field, so without a device setting the search
    // looks for an empty name.
    const std::string device = platform::readProfileString("WINDOWS", "DEVICE", ",,,", deviceRoom);
    return findRowWhere(printers, [&](std::string_view entry) { return nameOf(entry) == PARSE(device, ",", 1); });
}

void reportNotFound(const std::string& name) { showMessage(("Error: " + name + " not found !").c_str()); }

/// "name,driver,port"
std::string deviceValueOf(std::string_view entry) {
    // Splitting at both signs turns "Laser=winspool,Ne00:,15,45" into "Laser,winspool,Ne00:"; the
    // timeouts are left behind.
    const auto field = [&](int number) { return std::string(PARSE_ANY(entry, "=,", number)); };
    return field(1) + "," + field(2) + "," + field(3);
}

void setDefaultInProfile(const std::string& name) {
    const PRINTER_LIST printers = LIST_PRINTERS();
    const std::string wanted = UCASE(name);
    // Points into `printers`, so the list has to outlive every use of it. Letter case is ignored
    // here, while FIND_DEFAULT_PRINTER compares names exactly.
    const std::string* printer =
        findRowWhere(printers, [&](std::string_view entry) { return UCASE(nameOf(entry)) == wanted; });
    if (!printer) return reportNotFound(name);
    // The value is built from the listed entry, so the profile receives the system's spelling of
    // the name and not the caller's.
    platform::writeProfileString("Windows", "Device", deviceValueOf(*printer));
    // Announced after the write, so that a program which reacts by reading the profile finds the
    // new value.
    platform::announceProfileChange("Windows");
}

void setDefaultInSpooler(const std::string& name) {
    if (name.empty()) return showMessage("Error: No printer specified !");
    // The handle is closed on every way out of the function. A null handle is not passed to
    // closePrinter, as unique_ptr calls its deleter only for a non-null pointer.
    const std::unique_ptr<void, void (*)(void*)> printer(platform::openPrinter(name), platform::closePrinter);
    if (!printer) return reportNotFound(name);
    std::optional<platform::PrinterSettings> settings = platform::readPrinterSettings(printer.get());
    if (!settings) return showMessage("Error: GetPrinter !");
    settings->attributes = platform::defaultPrinterAttribute;
    if (!platform::writePrinterSettings(printer.get(), *settings)) showMessage("SetPrinter failed !");
}

}  // namespace

std::string defaultPrinterName() {
    const PRINTER_LIST printers = LIST_PRINTERS();
    const std::string* printer = FIND_DEFAULT_PRINTER(printers);
    // The name is copied into a string of its own because the view refers to the list, which ends
    // with this function.
    return printer ? std::string(nameOf(*printer)) : "";
}

void setDefaultPrinter(const std::string& name) {
    if (platform::isWindows95Family()) {
        setDefaultInSpooler(name);
    } else {
        setDefaultInProfile(name);
    }
}

}  // namespace quendo
