// The default printer in the real profile: that of Windows, or win.ini beside the Linux library.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif

#include "quendo32.h"
#include "tests/support/library_file.hpp"

namespace quendo::test {
namespace {

// Tests the printer exports on a profile that is really stored. On Windows that is the user's own,
// so the test puts the device back at the end; elsewhere it is a file beside the library, whose
// whole text can be compared. Both versions read the name back through this helper, whose old text
// shows that an empty answer was written.
std::string defaultPrinter() {
    char name[QUENDO_PRINTER_NAME_ROOM] = "stale";
    SAVEPRINTERDEFAULT(name);
    return name;
}

#ifdef _WIN32
std::string device() {
    char value[256];
    GetProfileStringA("Windows", "Device", "", value, sizeof value);
    return value;
}

TEST(RealProfile, KeepsTheDefaultPrinter) {
    const std::string usersDevice = device();
    // Stops the test before the default printer is touched if the profile cannot be written.
    ASSERT_TRUE(WriteProfileStringA("PrinterPorts", "Test Laser", "winspool,Ne01:,15,45"));
    SETPRINTERDEFAULT("test laser");
    EXPECT_EQ(device(), "Test Laser,winspool,Ne01:");
    EXPECT_EQ(defaultPrinter(), "Test Laser");

    WriteProfileStringA("PrinterPorts", "Test Laser", nullptr);
    // The device entry still names Test Laser, but the printer is no longer listed among the
    // ports, so no name is given.
    EXPECT_EQ(defaultPrinter(), "");
    WriteProfileStringA("Windows", "Device", usersDevice.c_str());
}
#else
// Without a Windows section, one is added at the end, after a line break for the unfinished last
// line. A section without a device gets it directly below its heading, with the line ends used
// there. An existing device is replaced in place, and the one under Other stays as it was.
void expectOnlyTheDeviceChanges(const LibraryFile& profile) {
    const std::string ports = "[printerports]\n;Old=x,y\n\n Ink = ink,USB:,15,45\nLaser=winspool,Ne01:,15,45";
    const struct {
        std::string before, printerBefore, after;
    } cases[] = {
        {ports, "", ports + "\n[Windows]\nDevice=Laser,winspool,Ne01:\n"},
        {"[windows]\r\nload=\r\n" + ports, "", "[windows]\r\nDevice=Laser,winspool,Ne01:\r\nload=\r\n" + ports},
        {"[Other]\ndevice=x\n[WINDOWS]\ndevice = \"Ink,ink,USB:\"\n" + ports, "Ink",
         "[Other]\ndevice=x\n[WINDOWS]\ndevice=Laser,winspool,Ne01:\n" + ports},
    };
    for (const auto& [before, printerBefore, after] : cases) {
        profile.write(before);
        const auto permissions = status(profile.path()).permissions();
        EXPECT_EQ(defaultPrinter(), printerBefore);
        SETPRINTERDEFAULT("LASER");
        EXPECT_EQ(defaultPrinter(), "Laser");
        EXPECT_EQ(profile.read(), after);
        // Comparing the text alone would not notice a profile that was replaced by a new file with
        // other permissions.
        EXPECT_EQ(status(profile.path()).permissions(), permissions);
    }
}

// Needs a profile that lists Ink but has another default printer, so that there is something to
// write.
void expectAFullDiskLosesNothing(const LibraryFile& profile) {
    const std::string before = profile.read();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tenBytes = {10, usual.rlim_max};
    // Going over the size limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    SETPRINTERDEFAULT("Ink");
    // Lifted before the checks, so that the limit does not stop later writes of the test itself.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(profile.read(), before);
    for (const auto& neighbour : std::filesystem::directory_iterator(profile.path().parent_path())) {
        // The stem drops only the last extension: win.ini has the stem "win", while a draft named
        // win.ini.x would have the stem "win.ini".
        EXPECT_NE(neighbour.path().stem(), "win.ini") << "a draft is left";
    }
}

TEST(RealProfile, KeepsTheDefaultPrinter) {
    const LibraryFile profile("win.ini", "");
    expectOnlyTheDeviceChanges(profile);
    // Relies on the profile that the call before leaves behind, with Laser as the default and Ink
    // among the ports.
    expectAFullDiskLosesNothing(profile);

    profile.remove();
    EXPECT_EQ(defaultPrinter(), "");
    testing::internal::CaptureStderr();
    SETPRINTERDEFAULT("Laser");
    // On this platform the message goes to the error stream. Without a profile no printer is
    // known, so even Laser is refused.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Laser not found !\n");
}
#endif

}  // namespace
}  // namespace quendo::test
