// The accessories of both series: what they cost and weigh. Sizes and lengths are in mm.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "frame/real.hpp"
#include "frame/tables.hpp"

namespace quendo::plateprice {

/// The accessory codes that one row of a table holds for.
class AccessoryCodes {
public:
    constexpr AccessoryCodes(std::initializer_list<int> codes) {
        for (const int code : codes) bits_ |= std::uint64_t{1} << code;
    }

    constexpr bool has(int code) const { return code >= 0 && code < 64 && ((bits_ >> code) & 1) != 0; }

private:
    std::uint64_t bits_ = 0;
};

/// The row whose `codes` have this one, or null.
template <class Row, std::size_t count>
const Row* findAccessoryRow(const Row (&table)[count], int code) {
    return findRowWhere(table, [code](const Row& row) { return row.codes.has(code); });
}

/// The price of a section is a straight line through its prices at two lengths.
struct SectionPrices {
    Real at200, at900;
};

/// The prices of one plate size.
struct AccessoryRates {
    int size = 0;
    SectionPrices sectionA, sectionB;
    Real perExtraMetre;   // of a section
    Real sizeFactor;      // of accessory 3
    Real pieceA, pieceB;  // the pieces run along the pack, up to 2500 mm each
};

/// All rates are 0 for a size that the series does not have.
AccessoryRates singleAccessoryRates(int size);
AccessoryRates doubleAccessoryRates(int size);

struct Accessory {
    Real code;
    Real length;
    Real packLength;  // damper section included
    Real damperHeight;
    bool isPainted;
    bool hasAddOn;
};

/// The price before the cost and list factors. An unknown code costs nothing but its add-on.
Real accessoryAmount(const Accessory& accessory, const AccessoryRates& rates);

/// kg, whatever the kind.
Real accessoryMassOf(Real plateSize, Real accessoryLength);

}  // namespace quendo::plateprice
