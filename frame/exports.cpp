// The exports that concern the library itself.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "frame/library.hpp"

using namespace quendo;

/// The loader's first notification brings the library's own handle, which reads the rows from then on. Hosts may call
/// LIBMAIN too, with any handle: that changes nothing.
int32_t QUENDO_CALL LIBMAIN(void* instance, uint32_t reason, void* /*reserved*/) {
    constexpr uint32_t processAttach = 1;
    void* none = nullptr;
    gInstance.compare_exchange_strong(none, instance);
    return reason == processAttach ? 1 : 0;
}

void QUENDO_CALL SETDLLPATH(char* folder) {
    guardExport([&](CALL_STATE&) { writeText(GET_DLL_FOLDER(), folder); }, failWithEmptyText(folder));
}
