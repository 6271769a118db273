// Plate prices and standard data as a host asks for them.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "quendo32.h"

namespace quendo::test {

using PlatePriceInputs = std::array<double, QUENDO_PRICE_IN_COUNT>;
using PlatePriceChanges = std::initializer_list<std::pair<QuendoPriceInput, double>>;
using PlatePriceResults = std::array<double, QUENDO_PRICE_OUT_COUNT>;
using StandardsResults = std::array<double, QUENDO_STANDARDS_OUT_COUNT>;

/// One plain exchanger of 1.2 m in construction 2, but for the changes.
inline PlatePriceInputs platePriceInputs(PlatePriceChanges changes = {}) {
    // Every input that is not set below stays 0.
    PlatePriceInputs inputs{};
    inputs[QUENDO_PRICE_IN_CONSTRUCTION] = 2;
    inputs[QUENDO_PRICE_IN_PACK_LENGTH] = 1.2;
    inputs[QUENDO_PRICE_IN_EXCHANGER_COUNT] = 1;
    // Applied after the defaults, so a change can override them; if an index occurs twice, the
    // last value counts.
    for (const auto& [index, value] : changes) inputs[index] = value;
    return inputs;
}

// Results of -1 and the text "untouched" are set before the call, so a test can tell what the
// library wrote from what it left alone.
struct PlatePriceAnswer {
    PlatePriceResults results;
    std::array<char, QUENDO_PLATE_ORDER_CODE_ROOM> buffer{"untouched"};

    PlatePriceAnswer() { results.fill(-1); }
    double operator[](int index) const { return results[index]; }
    std::string orderCode() const { return buffer.data(); }
};

inline PlatePriceAnswer getPrice(const char* key, PlatePriceChanges changes = {}) {
    PlatePriceAnswer answer;
    // The temporary array of inputs lives until the end of this statement, which is long enough
    // for the call.
    GET_PRICE(nullptr, nullptr, platePriceInputs(changes).data(), key, nullptr, nullptr, answer.results.data(),
              answer.buffer.data());
    return answer;
}

inline PlatePriceAnswer getKorvil(const char* key, PlatePriceChanges changes = {}) {
    PlatePriceAnswer answer;
    GET_KORVIL(nullptr, nullptr, platePriceInputs(changes).data(), key, nullptr, nullptr, answer.results.data(),
               answer.buffer.data(), nullptr, nullptr);
    return answer;
}

/// A host's own data of a model: those of K0600/2.7/E, with round prices in the columns B to D.
struct ComponentData {
    std::array<double, QUENDO_TECH_COUNT> techData = {0.2, 0, 2.7, 2.7, 0, 0, 0, 0, 0, 0, 20, 250, 1200, 0.18, 10.6};
    std::array<double, QUENDO_PRICE_ROW_COUNT> priceRow = {0, 300, 475, 500, 600, 700, 900, 1129, 1100, 1200, 1300};
};

// The key is a copy because the function takes it through a pointer to writable characters; the
// caller's text cannot change.
inline PlatePriceAnswer getComponentPrice(std::string key, PlatePriceChanges changes = {},
                                          const ComponentData& data = {}) {
    // The descriptor points into data without copying the prices, so data has to outlive the call.
    // The default argument does, as it lasts until the caller's statement ends.
    const QuendoArrayDescriptor priceRow = {data.priceRow.data(), {}, 0};
    PlatePriceAnswer answer;
    GET_PRICECOMPONENT(nullptr, nullptr, platePriceInputs(changes).data(), key.data(), nullptr, nullptr,
                       answer.results.data(), answer.buffer.data(), data.techData.data(), &priceRow);
    return answer;
}

inline StandardsResults getStandards(const char* code) {
    StandardsResults results;
    // An element that still reads -1 afterwards was not written by the call.
    results.fill(-1);
    GET_STANDARDS(code, nullptr, nullptr, results.data());
    return results;
}

inline StandardsResults getStandards2(QuendoString code) {
    StandardsResults results;
    // The same marking as in getStandards, so the answers of both functions can be compared
    // element by element.
    results.fill(-1);
    GET_STANDARDS_2(0, 0, code, 0, 0, results.data());
    return results;
}

}  // namespace quendo::test
