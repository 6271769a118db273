// What the library needs from the operating system; windows.cpp and portable.cpp each supply all of it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quendo::platform {

// The library's own module

/// What separates a folder from the name inside it.
char pathSeparator();

/// The full name of the library's own file; "" when the system does not tell.
std::string moduleFileName();

using ResourceBuffer = std::array<char, 1024>;

/// The string resource `id` of the module, or "". The text may live in `buffer`.
std::string_view loadStringResource(void* instance, int id, ResourceBuffer& buffer);

// Texts

/// Upper-cases ANSI characters in place.
void makeUpperCase(std::span<char> text);

/// A new OLE string that holds `text` as ANSI bytes; null when there is no memory.
char* allocateOleString(std::string_view text);

/// The bytes of an OLE string; a null one is empty.
std::string_view viewOleString(const char* string);

/// Frees an OLE string, which may be null.
void freeOleString(char* string);

// The user

/// Shows `text` and waits until the user has confirmed it.
void showMessageBox(const char* text);

}  // namespace quendo::platform
