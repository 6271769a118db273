// The figures that either series works out, and their way into the results.
#pragma once

#include <string_view>

#include "pricing/plate/price_records.hpp"

namespace quendo::plateprice {

/// A price before and after the discount.
struct Price {
    Real gross, net;
};

inline Price operator+(const Price& a, const Price& b) { return {a.gross + b.gross, a.net + b.net}; }
inline Price operator*(const Price& price, Real factor) { return {price.gross * factor, price.net * factor}; }

inline Price discounted(Real gross, Real discountPercent) { return {gross, gross * (1 - discountPercent / 100)}; }

/// Both prices rounded to whole units.
Price inWholeUnits(const Price& price);

/// Nothing is rounded yet. The single series hands in cost prices, the double series list prices.
struct PRICE_SUMMARY {
    Price pack, damper, accessory;
    Real damperHeight;   // m
    Real moduleCount;    // of all exchangers
    Real exchangerMass;  // kg
    Real accessoryMass;  // kg
};

/// Rounds the figures and, unless the key is one of the double series, makes list prices of the cost prices.
PRICE_RESULTS WRITE_PRICE_RESULTS(const PriceInputsEcho& inputsEcho, PRICE_SUMMARY summary, std::string_view key);

}  // namespace quendo::plateprice
