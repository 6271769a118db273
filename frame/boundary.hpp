// Where a host's pointers become records and texts, and back. Only the exports.cpp files use this.
#pragma once

#include <cstring>
#include <string_view>
#include <type_traits>

#include "frame/records.hpp"

namespace quendo {

/// The record that the host's array holds from `elements` on.
template <class Record>
Record readRecord(const double* elements) {
    static_assert(std::is_trivially_copyable_v<Record>);
    Record record;
    std::memcpy(static_cast<void*>(&record), elements, sizeof record);
    return record;
}

/// The record of an input array whose element 0 is spare.
template <class Inputs>
Inputs readInputs(const double* array) {
    return readRecord<Inputs>(array + 1);
}

/// Writes the first `count` elements of a record into the host's array.
template <class Record>
void writeRecord(const Record& record, double* array, std::size_t count = elementCount<Record>) {
    std::memcpy(array, &record, count * sizeof(double));
}

/// The characters up to the NUL; a null pointer reads as "".
std::string_view readText(const char* text);

/// Writes the text and a NUL; the host provides the room.
void writeText(std::string_view text, char* buffer);

/// As writeText, but leaves a buffer alone that holds the text already: hosts pass constants as keys.
void writeTextIfChanged(std::string_view text, char* buffer);

/// An OLE string passed by value; a null one is empty.
std::string_view readOleString(const char* string);

/// An OLE string passed by reference; a null reference is an absent argument, which reads as "".
std::string_view readOleString(const char* const* string);

/// Frees the host's OLE string and puts a new one in its place. Without memory it throws.
void replaceOleString(std::string_view text, char** string);

/// As replaceOleString, but without memory it leaves the null string, which is empty.
void replaceOleStringOrClear(std::string_view text, char** string) noexcept;

}  // namespace quendo
