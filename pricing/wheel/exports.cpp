// The export that prices a rotary wheel.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "pricing/wheel/wheel_price.hpp"

using namespace quendo;

// Reads the inputs, has priceWheel price them, and writes either the results with the order code
// or a record with the refusal code. All of this runs inside guardExport, which also gets a
// handler that reports failures through the results.
void QUENDO_CALL GET_WHEELPRICE(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, char* key,
                                const void* /*unread5*/, const void* /*unread6*/, double* results, char* orderCode) {
    const auto request = [&](CALL_STATE& call) {
        constexpr std::string_view smallRotorKey = "EN";
        const auto wheel = readInputs<WHEEL_PRICE_INPUTS>(inputs);
        // The key is overwritten in place, so it must already hold at least two characters.
        if (isSmallRotorWithoutCasing(wheel) && readText(key).size() >= smallRotorKey.size()) {
            writeTextIfChanged(smallRotorKey, key);
        }
        const Refusable<WheelPrice> price = priceWheel(wheel, call);
        if (price.isRefused()) {
            writeRecord(REPORT_ERROR<WHEEL_PRICE_RESULTS>(price.refusalCode(), call), results);  // the order code stays
        } else {
            writeText(price->orderCode, orderCode);
            writeRecord(price->results, results);
        }
    };
    guardExport(request, failWithCode(results));
}
