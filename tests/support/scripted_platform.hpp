// A platform that tests script and question; scripted_tests links it in place of the real one.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quendo::test {

using Texts = std::vector<std::string>;

enum class SpoolerFault { none, opening, reading, writing };

struct Script {
    std::string folder = "D:\\Lib";
    std::map<std::string, std::string> files;  // contents by path
    Texts printerPorts;
    std::string device;  // "" when the profile has none
    bool isWindows95Family = false;
    SpoolerFault spoolerFault = SpoolerFault::none;

    Texts events;         // what the library has shown, written, announced, opened and closed, in order
    std::string picture;  // the data of the last handle, which points here
};

/// The script that the platform plays.
extern Script script;

}  // namespace quendo::test
