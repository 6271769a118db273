// What the printer exports do to the profile and the spooler, and what they tell the user.
#include <gtest/gtest.h>

#include "quendo32.h"
#include "tests/support/scripted_platform.hpp"

namespace quendo::test {
namespace {

/// "Laser" and "LASER", and then "P3" to "P21".
Texts printerPorts() {
    // These two names differ only in case, which shows whether a lookup heeds case and which entry
    // it takes first.
    Texts entries = {"Laser=winspool,Ne01:,15,45", "LASER=other,Ne02:,15,45"};
    // With the two entries above, P20 is the twentieth and P21 the twenty-first, one on each side
    // of the limit.
    for (int number = 3; number <= 21; ++number) entries.push_back("P" + std::to_string(number) + "=pscript,LPT1:");
    return entries;
}

// Reading compares the name with its case: LASER is found and laser is not. The driver and port in
// the device text may be blank, as for P20.
TEST(DefaultPrinter, IsNamedWhenItIsAmongTheFirstTwenty) {
    const struct {
        std::string device, name;
    } cases[] = {
        {"LASER,other,Ne02:", "LASER"}, {"laser,winspool,Ne01:", ""}, {"P20,,", "P20"}, {"P21,,", ""}, {"", ""}};
    for (const auto& [device, expected] : cases) {
        script = {.printerPorts = printerPorts(), .device = device};
        // The old text shows that an empty answer is really written and not just left out.
        char name[QUENDO_PRINTER_NAME_ROOM] = "stale";
        SAVEPRINTERDEFAULT(name);
        EXPECT_EQ(name, expected) << device;
        // A printer that is not found gives an empty name, but no message box and no write.
        EXPECT_EQ(script.events, Texts());
    }
}

// Setting ignores case and takes the first match, so LASER ends up as Laser with the driver and
// port of that entry; what follows the port is dropped. A trailing blank in the name is not
// trimmed.
TEST(DefaultPrinter, IsWrittenToTheProfileAndAnnounced) {
    const struct {
        const char* name;
        Texts events;
    } cases[] = {
        {"LASER", {"write [Windows] Device=Laser,winspool,Ne01:", "announce Windows"}},
        {"p20", {"write [Windows] Device=P20,pscript,LPT1:", "announce Windows"}},
        {"P21", {"Error: P21 not found !"}},
        {"Laser ", {"Error: Laser  not found !"}},
        {"", {"Error:  not found !"}},
    };
    for (const auto& [name, events] : cases) {
        script = {.printerPorts = printerPorts()};
        SETPRINTERDEFAULT(name);
        EXPECT_EQ(script.events, events);
    }
}

// Here the profile is not written. An empty name is turned down before the spooler is opened, and
// a printer once opened is closed again even when reading or writing fails.
TEST(DefaultPrinter, IsSetThroughTheSpoolerOnWindows95) {
    const std::string set = "set Laser LPT1: 4 15000 45000";
    const struct {
        const char* name;
        SpoolerFault fault;
        Texts events;
    } cases[] = {
        {"laser", SpoolerFault::none, {"open laser", set, "close"}},
        {"", SpoolerFault::none, {"Error: No printer specified !"}},
        {"laser", SpoolerFault::opening, {"open laser", "Error: laser not found !"}},
        {"laser", SpoolerFault::reading, {"open laser", "Error: GetPrinter !", "close"}},
        {"laser", SpoolerFault::writing, {"open laser", set, "SetPrinter failed !", "close"}},
    };
    for (const auto& [name, fault, events] : cases) {
        // A fresh script for each row also empties the events of the row before.
        script = {.printerPorts = printerPorts(), .isWindows95Family = true, .spoolerFault = fault};
        SETPRINTERDEFAULT(name);
        EXPECT_EQ(script.events, events);
    }
}

}  // namespace
}  // namespace quendo::test
