#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "localserver/core/Value.hpp"
#include "protocol/columns/RecordForm.hpp"

namespace ozm::local {

/// One record of a reply, such as `Row<eOzmMSGMail>`. It is always full: a column that was not set is 0.
template <class Column>
class Row {
public:
    Row() : m_cells(columnCount<Column>) {}

    /// Every column, in order.
    template <class... Values>
    requires(sizeof...(Values) == columnCount<Column> && (std::convertible_to<const Values&, Value> && ...))
        Row(const Values&... values)
        : m_cells{Value(values)...} {}

    static Row fromCells(std::vector<Value> cells) {
        if (cells.size() != columnCount<Column>)
            throw std::logic_error("a row has the wrong number of columns");
        return Row(Checked{}, std::move(cells));
    }

    Value& operator[](Column column) { return m_cells.at(static_cast<std::size_t>(column)); }
    const Value& operator[](Column column) const { return m_cells.at(static_cast<std::size_t>(column)); }

    std::vector<Value> cells() && { return std::move(m_cells); }

private:
    struct Checked {};
    Row(Checked, std::vector<Value> cells) : m_cells(std::move(cells)) {}

    std::vector<Value> m_cells;
};

template <class Column>
using Rows = std::vector<Row<Column>>;

}  // namespace ozm::local
