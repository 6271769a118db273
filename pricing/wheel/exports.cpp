// The export that prices a rotary wheel.
#include "quendo32.h"

#include "frame/export_guard.hpp"
#include "pricing/wheel/wheel_price.hpp"

using namespace quendo;

void QUENDO_CALL GET_WHEELPRICE(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, char* key,
                                const void* /*unread5*/, const void* /*unread6*/, double* results, char* orderCode) {
    guardExport(
        [&](CALL_STATE& call) {
            constexpr std::string_view smallRotorKey = "EN";
            const auto request = readInputs<WHEEL_PRICE_INPUTS>(inputs);
            if (isSmallRotorWithoutCasing(request) && readText(key).size() >= smallRotorKey.size()) {
                writeTextIfChanged(smallRotorKey, key);
            }
            const WheelPrice price = priceWheel(request, call);
            if (!price.orderCode.empty()) writeText(price.orderCode, orderCode);
            writeRecord(price.results, results);
        },
        failWithCode(results));
}
