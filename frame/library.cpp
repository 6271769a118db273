// The library as a loaded module.
#include "frame/library.hpp"

#include "frame/numeric_environment.hpp"
#include "frame/text.hpp"
#include "platform/platform.hpp"

namespace quendo {

std::atomic<void*> gInstance = nullptr;

std::string GET_DLL_FOLDER() {
    constexpr int longestFileName = 259;  // hosts give SETDLLPATH a buffer of 260 bytes
    const std::string fileName = platform::moduleFileName();
    const std::string ownName = platform::pathSeparator() + std::string("QUENDO32.");
    restoreNumericEnvironment();
    return std::string(LEFT(EXTRACT(fileName, ownName), longestFileName));
}

void showMessage(const char* text) {
    platform::showMessageBox(text);
    restoreNumericEnvironment();
}

}  // namespace quendo
