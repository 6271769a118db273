// The library as a loaded module: its instance, its folder and its voice towards the user.
#pragma once

#include <atomic>
#include <string>

namespace quendo {

/// The module handle that the loader passed first, which is the library's own. It is the only value that outlives a
/// call.
extern std::atomic<void*> gInstance;

/// The folder of the library's own file, without a separator at its end.
std::string GET_DLL_FOLDER();

/// Shows a message box and waits for the user.
void showMessage(const char* text);

}  // namespace quendo
