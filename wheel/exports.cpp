// The export that rates a rotary wheel.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "wheel/wheel_rating.hpp"

using namespace quendo;

void QUENDO_CALL GET_WHEELCALC(const uint8_t* flagA, const uint8_t* flagB, const double inputs[QUENDO_WHEEL_IN_COUNT],
                               const char* /*key*/, const void* /*unread1*/, const void* /*unread2*/,
                               double results[QUENDO_WHEEL_OUT_COUNT]) {
    guardExport(
        [&](CALL_STATE& call) {
            const WheelFlags flags = {flagA ? *flagA : 0, flagB ? *flagB : 0};
            const WheelRating rating = rateWheel(readInputs<WHEEL_INPUTS>(inputs), flags, call);
            writeRecord(rating.results, results, rating.answeredElements);
        },
        failWithCode(results));
}
