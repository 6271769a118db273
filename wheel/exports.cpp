// The export that rates a rotary wheel.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "wheel/wheel_rating.hpp"

using namespace quendo;

// Reads the flags, with a null pointer counting as 0, and the input record, rates the wheel and
// writes back as many elements as the rating answered. guardExport runs it all, with
// failWithCode(results) for failures.
void QUENDO_CALL GET_WHEELCALC(const uint8_t* flagA, const uint8_t* flagB, const double* inputs, const char* /*key*/,
                               const void* /*unread5*/, const void* /*unread6*/, double* results) {
    const auto request = [&](CALL_STATE& call) {
        const WheelFlags flags = {flagA ? *flagA : 0, flagB ? *flagB : 0};
        const WheelRating rating = rateWheel(readInputs<WHEEL_INPUTS>(inputs), flags, call);
        writeRecord(rating.results, results, rating.answeredElements);
    };
    guardExport(request, failWithCode(results));
}
