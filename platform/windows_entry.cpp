// The entry point that the Windows loader calls; it passes every notification on to the export LIBMAIN.
#include <windows.h>

#include "quendo32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    return LIBMAIN(instance, reason, reserved);
}
