// Checks on the records that mirror a host's array: those that hold nothing but Reals, in the array's order.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

namespace quendo {

template <class Record>
constexpr std::size_t elementCount = sizeof(Record) / sizeof(double);

template <class Record>
std::array<double, elementCount<Record>> elementsOf(const Record& record) {
    return std::bit_cast<std::array<double, elementCount<Record>>>(record);
}

/// Whether everything in a result record is finite, apart from its `inputsEcho`.
template <class Results>
bool hasFiniteFigures(Results results) {
    results.inputsEcho = {};
    const auto elements = elementsOf(results);
    return std::all_of(elements.begin(), elements.end(), [](double element) { return std::isfinite(element); });
}

}  // namespace quendo
