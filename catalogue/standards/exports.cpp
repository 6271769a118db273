// The exports that answer standard data.
#include "quendo32.h"

#include "catalogue/standards/standards.hpp"
#include "frame/export_guard.hpp"

using namespace quendo;

// Both exports read a code from the host, look up its standard data and copy the record into the
// results array, with the guard answering a failure by its code.
void QUENDO_CALL GET_STANDARDS(const char* code, const void* /*unread2*/, const void* /*unread3*/, double* results) {
    guardExport([&](CALL_STATE& call) { writeRecord(standardsOfShortCode(readText(code), call), results); },
                failWithCode(results));
}

// The array needs room for 51 doubles, whether the call succeeds or fails.
void QUENDO_CALL GET_STANDARDS_2(int16_t /*unread1*/, int16_t /*unread2*/, QuendoString code, int16_t /*unread4*/,
                                 int16_t /*unread5*/, double* results) {
    guardExport([&](CALL_STATE& call) { writeRecord(standardsOfProductCode(readOleString(code), call), results); },
                failWithCode(results));
}
