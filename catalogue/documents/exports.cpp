// The exports that calculate nothing: product list, drawings, default printer and diagnostics.
#include "quendo32.h"

#include "catalogue/documents/default_printer.hpp"
#include "catalogue/documents/diagnostics.hpp"
#include "catalogue/documents/drawings.hpp"
#include "catalogue/documents/product_list.hpp"
#include "frame/export_guard.hpp"
#include "frame/library.hpp"

using namespace quendo;

namespace {

// Makes the failure handler for the two drawing exports. A host thus receives null both when the
// call fails and when the index has no such drawing, and need test for only one value.
auto failWithNullHandle(QuendoHandle* handle) {
    return [handle](ResultCode, CALL_STATE&) { *handle = nullptr; };
}

}  // namespace

void QUENDO_CALL GET_PRODUCTS(char* products) {
    // The whole list is read before writeText touches the host's buffer.
    guardExport([&](CALL_STATE&) { writeText(readProductList(), products); }, failWithEmptyText(products));
}

void QUENDO_CALL GET_PICTURE(const char* name, QuendoHandle* bitmap) {
    guardExport([&](CALL_STATE&) { *bitmap = loadBitmapDrawing(readText(name)); }, failWithNullHandle(bitmap));
}

void QUENDO_CALL GET_WMF(const char* name, QuendoHandle* metafile) {
    guardExport([&](CALL_STATE&) { *metafile = loadMetafileDrawing(readText(name)); }, failWithNullHandle(metafile));
}

// Here `name` is the host's buffer for the answer, whereas SETPRINTERDEFAULT reads it. A host that
// means to restore the printer calls this one first and keeps the text.
void QUENDO_CALL SAVEPRINTERDEFAULT(char* name) {
    guardExport([&](CALL_STATE&) { writeText(defaultPrinterName(), name); }, failWithEmptyText(name));
}

void QUENDO_CALL SETPRINTERDEFAULT(const char* name) {
    // There is nothing to hand back, hence no failure handler; setDefaultPrinter itself shows the
    // user what went wrong.
    guardExport([&](CALL_STATE&) { setDefaultPrinter(std::string(readText(name))); });
}

int32_t QUENDO_CALL TestIt(const void* /*unread1*/) { return 0; }

void QUENDO_CALL AHA(const void* /*unread1*/, const QuendoString* text) {
    guardExport([&](CALL_STATE&) { showTextArgument(readOleString(text)); });
}

void QUENDO_CALL AHA2() {
    guardExport([](CALL_STATE&) { showMessage("I sfarsit!"); });
}

void QUENDO_CALL INCERCARE(const int16_t* number) {
    // The pointer is followed inside the guarded request, not before it.
    guardExport([&](CALL_STATE&) { showIntegerArgument(*number); });
}
