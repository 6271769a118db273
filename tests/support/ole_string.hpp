// An OLE string as a host makes, reads and frees it.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <oleauto.h>
#endif

#include <cstdint>
#include <cstring>
#include <string>

#include "quendo32.h"

namespace quendo::test {

class OleString {
public:
    OleString() = default;
    // Each object frees its string in the destructor, so a copy would free the same string twice.
    OleString(const OleString&) = delete;
    OleString& operator=(const OleString&) = delete;
#ifdef _WIN32
    explicit OleString(const std::string& text)
        : string_(reinterpret_cast<QuendoString>(SysAllocStringByteLen(text.data(), text.size()))) {}
    ~OleString() { SysFreeString(reinterpret_cast<BSTR>(string_)); }
#else
    explicit OleString(const std::string& text) : string_(quendoMakeString(text.c_str())) {}
    ~OleString() { quendoFreeString(string_); }
#endif

    QuendoString byValue() const { return string_; }
    // The callee may replace the string through this pointer; the destructor then frees whatever
    // string_ holds at that time.
    QuendoString* byReference() { return &string_; }

    std::string text() const {
        if (!string_) return "";
        // The length in bytes stands in the four bytes before the first character, so zeros within
        // the text are kept.
        std::uint32_t count = 0;
        std::memcpy(&count, string_ - sizeof count, sizeof count);
        return {string_, count};
    }

private:
    QuendoString string_ = nullptr;
};

}  // namespace quendo::test
