// The exports that rate plate exchangers.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "plate/double/double_exchanger.hpp"
#include "plate/plate_calculation.hpp"

using namespace quendo;

void QUENDO_CALL GET_CALCULATION(const void* /*unread1*/, const void* /*unread2*/,
                                 const double inputs[QUENDO_PLATE_IN_COUNT], char* modelKey, const void* /*unread3*/,
                                 const void* /*unread4*/, double results[QUENDO_PLATE_OUT_COUNT]) {
    guardExport(
        [&](CALL_STATE& call) {
            const RatedModel rated = ratePlateModel(readInputs<PLATE_INPUTS>(inputs), readText(modelKey), call);
            writeTextIfChanged(rated.key, modelKey);
            writeRecord(rated.results, results);
        },
        failWithCode(results));
}

void QUENDO_CALL GET_CALCULATION_2(const void* /*unread1*/, const void* /*unread2*/,
                                   const double inputs[QUENDO_PLATE_IN_COUNT], QuendoString productCode,
                                   const void* /*unread3*/, const void* /*unread4*/,
                                   double results[QUENDO_PLATE_OUT_COUNT]) {
    guardExport(
        [&](CALL_STATE& call) {
            writeRecord(rateProductCode(readInputs<PLATE_INPUTS>(inputs), readOleString(productCode), call), results);
        },
        failWithCode(results));
}
