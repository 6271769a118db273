// The platform layer of the Windows DLL: plain Win32 calls.
#include "platform/platform.hpp"

#include <windows.h>

#include <oleauto.h>

namespace quendo::platform {
namespace {

BSTR asBstr(const char* string) { return reinterpret_cast<BSTR>(const_cast<char*>(string)); }

}  // namespace

char pathSeparator() { return '\\'; }

std::string moduleFileName() {
    std::array<char, MAX_PATH> name{};
    GetModuleFileNameA(GetModuleHandleA("QUENDO32.dll"), name.data(), name.size());
    name.back() = '\0';  // old systems leave a cut name without its end
    return name.data();
}

std::string_view loadStringResource(void* instance, int id, ResourceBuffer& buffer) {
    const int length = LoadStringA(static_cast<HINSTANCE>(instance), id, buffer.data(), buffer.size());
    return {buffer.data(), static_cast<std::size_t>(length)};
}

void makeUpperCase(std::span<char> text) { CharUpperBuffA(text.data(), text.size()); }

char* allocateOleString(std::string_view text) {
    return reinterpret_cast<char*>(SysAllocStringByteLen(text.data(), text.size()));
}

std::string_view viewOleString(const char* string) { return {string, SysStringByteLen(asBstr(string))}; }

void freeOleString(char* string) { SysFreeString(asBstr(string)); }

void showMessageBox(const char* text) {
    MessageBoxA(nullptr, text, "QUENDO32", MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace quendo::platform
