// The exports that price plate exchangers.
#include "quendo32.h"

#include <cstddef>
#include <cstring>

#include "frame/export_guard.hpp"
#include "frame/model_keys.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/plate/plate_price.hpp"

using namespace quendo;

namespace {

static_assert(offsetof(QuendoArrayDescriptor, lowerBound) == 24);

// The longest code is one of the double series: four numbers of the host's, 25 other characters and the NUL.
static_assert(QUENDO_PLATE_ORDER_CODE_ROOM == 4 * longestStr + 25 + 1);

/// A host's descriptor need not be aligned or padded as ours is, so its two fields are copied out.
PRICE_ROW_NUMBERS readPriceRow(const void* descriptor) {
    const char* bytes = static_cast<const char*>(descriptor);
    const double* storage = nullptr;
    int32_t lowerBound = 0;
    std::memcpy(&storage, bytes + offsetof(QuendoArrayDescriptor, storage), sizeof storage);
    std::memcpy(&lowerBound, bytes + offsetof(QuendoArrayDescriptor, lowerBound), sizeof lowerBound);
    return readRecord<PRICE_ROW_NUMBERS>(storage + (int64_t{QUENDO_PRICE_ROW_LENGTH_1} - lowerBound));
}

/// A refusal leaves the order code as it was.
void writeQuote(const Refusable<PlateQuote>& quote, double* results, char* orderCode, CALL_STATE& call) {
    if (quote.isRefused()) {
        writeRecord(REPORT_ERROR<PRICE_RESULTS>(quote.refusalCode(), call), results);
    } else {
        writeText(quote->orderCode, orderCode);
        writeRecord(quote->results, results);
    }
}

}  // namespace

void QUENDO_CALL GET_PRICE(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, const char* key,
                           const void* /*unread5*/, const void* /*unread6*/, double* results, char* orderCode) {
    const auto request = [&](CALL_STATE& call) {
        writeQuote(priceOfferedPlate(readInputs<PRICE_INPUTS>(inputs), readText(key), call), results, orderCode, call);
    };
    guardExport(request, failWithCode(results));
}

void QUENDO_CALL GET_KORVIL(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, const char* key,
                            const void* /*unread5*/, const void* /*unread6*/, double* results, char* orderCode,
                            const void* /*unread9*/, const void* /*unread10*/) {
    const auto request = [&](CALL_STATE& call) {
        writeQuote(priceCataloguePlate(readInputs<PRICE_INPUTS>(inputs), readText(key), call), results, orderCode,
                   call);
    };
    guardExport(request, failWithCode(results));
}

void QUENDO_CALL GET_PRICECOMPONENT(const void* /*unread1*/, const void* /*unread2*/, const double* inputs, char* key,
                                    const void* /*unread5*/, const void* /*unread6*/, double* results, char* orderCode,
                                    const double* techData, const QuendoArrayDescriptor* priceRow) {
    const auto request = [&](CALL_STATE& call) {
        const std::string_view modelKey = readText(key);
        const bool isSingle = !IS_DOUBLE_MODEL_KEY(modelKey);  // else the last two arguments may hold anything
        const Refusable<PlateQuote> quote = pricePlateComponent(
            readInputs<PRICE_INPUTS>(inputs), modelKey, isSingle ? readRecord<TECH_DATA>(techData) : TECH_DATA{},
            isSingle ? readPriceRow(priceRow) : PRICE_ROW_NUMBERS{}, call);
        if (isSingle) writeTextIfChanged(TRIM(modelKey), key);
        writeQuote(quote, results, orderCode, call);
    };
    guardExport(request, failWithCode(results));
}
