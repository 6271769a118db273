// Looking up a row of a constant table.
#pragma once

#include <iterator>

namespace quendo {

/// The first row that `matches`, or null.
template <class Table, class Predicate>
constexpr auto findRowWhere(const Table& table, Predicate matches) -> decltype(&*std::begin(table)) {
    for (const auto& row : table) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

/// The first row whose `column` equals `value`, or null: findRowBy(damperWidths, &DamperWidth::plate, 600).
template <class Table, class Column, class Value>
constexpr auto findRowBy(const Table& table, Column column, const Value& value) {
    return findRowWhere(table, [&](const auto& row) { return row.*column == value; });
}

}  // namespace quendo
