// The exports that rate plate exchangers.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "plate/double/double_exchanger.hpp"
#include "plate/plate_calculation.hpp"

using namespace quendo;

// Rates a plate exchanger for the host, named either by a model key or by a product code. Each
// export wraps reading, rating and writing in one lambda and passes it to guardExport, with a
// failure handler bound to the same `results` array. The model key is also written back through
// `key`, whereas the product code is only read.
void QUENDO_CALL GET_CALCULATION(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, char* key,
                                 const void* /*unread5*/, const void* /*unread6*/, double* results) {
    const auto request = [&](CALL_STATE& call) {
        const RatedModel rated = ratePlateModel(readInputs<PLATE_INPUTS>(inputs), readText(key), call);
        writeTextIfChanged(rated.key, key);
        writeRecord(rated.results, results);
    };
    guardExport(request, failWithCode(results));
}

void QUENDO_CALL GET_CALCULATION_2(const void* /*unread1*/, const void* /*unread2*/, const double* inputs,
                                   QuendoString productCode, const void* /*unread5*/, const void* /*unread6*/,
                                   double* results) {
    const auto request = [&](CALL_STATE& call) {
        writeRecord(rateProductCode(readInputs<PLATE_INPUTS>(inputs), readOleString(productCode), call), results);
    };
    guardExport(request, failWithCode(results));
}
