#pragma once

#include <cstddef>
#include <string_view>

namespace ozm {

/// How a reply carries a record: under which key, and as one array of values or as an array of such rows.
struct RecordForm {
    std::string_view key;
    bool isList = false;
};

constexpr RecordForm oneRow(std::string_view key) {
    return {key, false};
}
constexpr RecordForm manyRows(std::string_view key) {
    return {key, true};
}

/// Each enumeration of columns (eOzmMSG...) gives its own form, and ends with `Num`.
template <class Column>
inline constexpr RecordForm recordForm = Column::isNotAnEnumerationOfColumns;

template <class Column>
inline constexpr std::size_t columnCount = static_cast<std::size_t>(Column::Num);

/// The column `steps` after `first`, for walking repeated groups: `columnAfter(Equip1Grade, slot * 6)`.
template <class Column>
constexpr Column columnAfter(Column first, int steps) {
    return static_cast<Column>(static_cast<int>(first) + steps);
}

}  // namespace ozm
