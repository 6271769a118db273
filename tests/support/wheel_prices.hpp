// Wheel prices as a host asks for them.
#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "quendo32.h"

namespace quendo::test {

/// Inputs 1 to 19: material, diameter, well, depth; casing variant, code, width, height, construction; rotor type,
/// options A and B, drive, flags; discount, option C, orientation, construction, price option.
using WheelPriceRequest = std::array<double, 19>;
using WheelPriceChanges = std::vector<std::pair<QuendoWheelPriceInput, double>>;

// The values stand in the order of the list above, counted from input 1. Here they read 1, 1.2,
// 0.0018, 0.2 for the rotor's size; 0, 1, 0, 0, 2 for the casing; 6, 1, 1, 1, 11 for type,
// options, drive and flags; 10, 1, 0, 3, 0 for the rest. The casing's construction, 2, is apart
// from the later one, 3.
constexpr WheelPriceRequest costModelWheel{1, 1.2, 0.0018, 0.2, 0, 1, 0, 0, 2, 6, 1, 1, 1, 11, 10, 1, 0, 3, 0};
constexpr WheelPriceRequest largeWheel{5, 2.0, 0.002, 0.2, 0, 13, 0, 0, 6, 4, 1, 0, 2, 0, 0, 0, 1, 6, 0};
constexpr WheelPriceRequest standardWheel{0, 1.0, 0.002, 0.2, 0, 1, 0, 0, 2, 7, 1, 0, 1, 1, 0, 0, 0, 0, 0};

/// Short names for the elements that the price tests change and read.
namespace wheel_price_elements {
inline constexpr auto material = QUENDO_WHEEL_PRICE_IN_MATERIAL;
inline constexpr auto diameter = QUENDO_WHEEL_PRICE_IN_DIAMETER;
inline constexpr auto depth = QUENDO_WHEEL_PRICE_IN_DEPTH;
inline constexpr auto casing = QUENDO_WHEEL_PRICE_IN_CASING;
inline constexpr auto width = QUENDO_WHEEL_PRICE_IN_CASING_WIDTH;
inline constexpr auto height = QUENDO_WHEEL_PRICE_IN_CASING_HEIGHT;
inline constexpr auto rotorType = QUENDO_WHEEL_PRICE_IN_ROTOR_TYPE;
inline constexpr auto drive = QUENDO_WHEEL_PRICE_IN_DRIVE;
inline constexpr auto flags = QUENDO_WHEEL_PRICE_IN_OPTION_FLAGS;
inline constexpr auto discount = QUENDO_WHEEL_PRICE_IN_DISCOUNT_PERCENT;
inline constexpr auto construction = QUENDO_WHEEL_PRICE_IN_CONSTRUCTION;
inline constexpr auto priceOption = QUENDO_WHEEL_PRICE_IN_PRICE_OPTION;

// From here the names index the results of a WheelPriceAnswer; those above index the inputs and
// can stand in a change.
inline constexpr auto rotorPrice = QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE;
inline constexpr auto rotorPriceNet = QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE_NET;
inline constexpr auto casingPrice = QUENDO_WHEEL_PRICE_OUT_CASING_PRICE;
inline constexpr auto mass = QUENDO_WHEEL_PRICE_OUT_MASS;
}  // namespace wheel_price_elements

struct WheelPriceAnswer {
    std::array<double, QUENDO_WHEEL_PRICE_OUT_COUNT> results;
    // The text stays unless the call writes an order code, so a test can tell a code left alone
    // from an empty one.
    char orderCode[QUENDO_WHEEL_ORDER_CODE_ROOM] = "untouched";

    double operator[](int element) const { return results[element]; }
};

inline auto wheelPriceInputs(const WheelPriceRequest& request, const WheelPriceChanges& changes = {}) {
    std::array<double, QUENDO_WHEEL_PRICE_IN_COUNT> inputs;
    // Element 0 and whatever lies past element 19 keep 99, which can't be mistaken for a default
    // of zero.
    inputs.fill(99);
    // Shifts the request by one place: its first value lands in element 1, its last in element 19.
    std::copy(request.begin(), request.end(), inputs.begin() + 1);
    // Comes after the copy, so a change beats the request; of two changes to one element the later
    // one stays.
    for (const auto& [element, value] : changes) inputs[element] = value;
    return inputs;
}

inline WheelPriceAnswer getWheelPrice(const WheelPriceRequest& request, const WheelPriceChanges& changes = {},
                                      char* key = nullptr) {
    const auto inputs = wheelPriceInputs(request, changes);
    WheelPriceAnswer answer;
    answer.results.fill(99);
    // Without a key of the caller's, the call gets this writable array instead of a null pointer;
    // it lives until the function returns.
    char emptyKey[] = "";
    GET_WHEELPRICE(nullptr, nullptr, inputs.data(), key ? key : emptyKey, nullptr, nullptr, answer.results.data(),
                   answer.orderCode);
    return answer;
}

}  // namespace quendo::test
