// The exports that select from the whole catalogue.
#include "quendo32.h"

#include "catalogue/selection/plate_entry.hpp"
#include "catalogue/selection/plate_selection.hpp"
#include "catalogue/selection/selection_list.hpp"
#include "catalogue/selection/wheel_entry.hpp"
#include "catalogue/selection/wheel_selection.hpp"
#include "frame/export_guard.hpp"

using namespace quendo;

namespace {

// The rooms that the header promises. The NUL of a list takes the place of its last "_".
static_assert(QUENDO_PLATE_LIST_ROOM >=
              (lastTechnicalRowId - firstTechnicalRowId) * (QUENDO_PLATE_ORDER_CODE_ROOM - 1 + longestPlateEntryTail));
// Checked by the compiler: a longer tail that no longer fits the promised room stops the build
// instead of overrunning a host's buffer. The 1 taken off is the order code's NUL, as the tail
// follows the code directly.
static_assert(QUENDO_WHEEL_ENTRY_ROOM >= QUENDO_WHEEL_ORDER_CODE_ROOM - 1 + longestWheelEntryTail);

// The common core of both plate exports, which differ only in how they read the filter and return
// the list. Any non-zero selector counts as true.
std::string selectPlates(const double* inputs, uint8_t efficiencySelector, std::string_view seriesFilter,
                         const double* limits, const double* options, CALL_STATE& call) {
    return selectPlateExchangers({readInputs<PLATE_INPUTS>(inputs), readRecord<PLATE_SELECTION_LIMITS>(limits),
                                  readRecord<PLATE_SELECTION_OPTIONS>(options), efficiencySelector != 0, seriesFilter},
                                 call);
}

// The request keeps views of the three lists and does not copy their characters, so the host's
// strings must stay unchanged until the selection has finished. Both wheel exports build their
// request here, which keeps their reading of the arrays alike.
WheelSelectionRequest readWheelRequest(const double* inputs, std::string_view materialCodeList,
                                       uint8_t efficiencySelector, const double* limits, const double* options,
                                       std::string_view wellHeightList, std::string_view familyCodeList) {
    return {.inputs = readInputs<WHEEL_SELECTION_INPUTS>(inputs),
            .limits = readRecord<WHEEL_SELECTION_LIMITS>(limits),
            .options = readRecord<WHEEL_SELECTION_OPTIONS>(options),
            .limitsExhaustSide = efficiencySelector != 0,
            .materialCodeList = materialCodeList,
            .wellHeightList = wellHeightList,
            .familyCodeList = familyCodeList};
}

// A run that fails answers with its code, as an empty list would mean that no model suits. A code needs no heap.

auto failIntoBuffer(char* list) {
    // The handler keeps a copy of the pointer, not a reference to the export's parameter. It
    // overwrites the buffer from its start with the text of the code.
    return [list](ResultCode code, CALL_STATE&) { writeText(refusedSelection(code), list); };
}

// The counterpart for OLE strings. It uses replaceOleStringOrClear where the normal path uses
// replaceOleString, because this already is the failure path and has no further handler to turn
// to.
auto failIntoOleString(QuendoString* list) {
    return [list](ResultCode code, CALL_STATE&) { replaceOleStringOrClear(refusedSelection(code), list); };
}

}  // namespace

void QUENDO_CALL GET_CALCULATIONALL(const double* inputs, QuendoString* list, uint8_t efficiencySelector,
                                    const QuendoString* seriesFilter, const double* limits, const double* options) {
    // Captures by reference, which is sound because the request is a local that is used within
    // this call. The strings are read inside it, so that reading them is guarded as well.
    const auto request = [&](CALL_STATE& call) {
        // The selection is complete before the host's string is replaced, so a run that fails
        // midway leaves no partial list.
        replaceOleString(selectPlates(inputs, efficiencySelector, readOleString(seriesFilter), limits, options, call),
                         list);
    };
    guardExport(request, failIntoOleString(list));
}

void QUENDO_CALL GET_CALCULATIONALLVB6(const double* inputs, char* list, uint8_t efficiencySelector,
                                       const char* seriesFilter, const double* limits, const double* options) {
    const auto request = [&](CALL_STATE& call) {
        // Here the host supplies the buffer, and no length comes with it: it must have the room
        // that the header promises, which the assertions above compare with the longest possible
        // list.
        writeText(selectPlates(inputs, efficiencySelector, readText(seriesFilter), limits, options, call), list);
    };
    guardExport(request, failIntoBuffer(list));
}

void QUENDO_CALL GET_WHEELCALCALL(const double* inputs, const QuendoString* materialCodeList, QuendoString* list,
                                  uint8_t efficiencySelector, const double* limits, const double* options,
                                  const QuendoString* wellHeightList, const QuendoString* familyCodeList) {
    const auto request = [&](CALL_STATE& call) {
        // Named rather than passed on directly, so the order is plain: first the host's arrays and
        // strings are read, then the selection runs, and only then is the list written.
        const WheelSelectionRequest wanted =
            readWheelRequest(inputs, readOleString(materialCodeList), efficiencySelector, limits, options,
                             readOleString(wellHeightList), readOleString(familyCodeList));
        replaceOleString(selectWheels(wanted, call), list);
    };
    guardExport(request, failIntoOleString(list));
}

void QUENDO_CALL GET_WHEELCALCALLVB6(const double* inputs, const char* materialCodeList, char* list,
                                     const uint8_t* efficiencySelector, const double* limits, const double* options,
                                     const char* wellHeightList, const char* familyCodeList) {
    const auto request = [&](CALL_STATE& call) {
        // This export receives the selector by address, unlike GET_WHEELCALCALL, which takes it by
        // value. It is dereferenced inside the request, so a null pointer is not touched before
        // guardExport has started.
        const WheelSelectionRequest wanted =
            readWheelRequest(inputs, readText(materialCodeList), *efficiencySelector, limits, options,
                             readText(wellHeightList), readText(familyCodeList));
        writeText(selectWheels(wanted, call), list);
    };
    // The handler writes to the same buffer as the request, so a host looks in one place for
    // either the list or the code.
    guardExport(request, failIntoBuffer(list));
}
