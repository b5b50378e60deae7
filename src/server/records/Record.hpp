#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Strings.hpp"
#include "protocol/columns/RecordForm.hpp"

namespace ozm {

/// The client's change notice: raised by whoever changes a record, lowered by the one poll that sees it.
class CDirtyFlag {
public:
    void SetDirty() { m_dirty = true; }
    /// Whether the flag was raised. Asking lowers it.
    bool GetDirty() { return std::exchange(m_dirty, false); }

private:
    bool m_dirty = false;
};

/// A row of texts, addressed by an enumeration of columns. It is a value: keep a copy, not a pointer.
template <class Columns>
class Record : public CDirtyFlag {
public:
    using Column = Columns;

    /// Every column is empty.
    Record() : m_values(columnCount<Column>) {}
    /// A record as a reply brings it: born dirty, without any values beyond its columns.
    explicit Record(std::vector<std::string> values) : m_values(std::move(values)) {
        m_values.resize(columnCount<Column>);
        SetDirty();
    }

    const std::string& text(Column column) const { return m_values.at(static_cast<std::size_t>(column)); }
    /// 0 when the column is empty or not a number.
    int integer(Column column) const { return parseInt(text(column)).value_or(0); }
    /// The column's number as a member of an enumeration: `card.as<eOzmPosition>(eOzmMSGPlayer::Position)`.
    template <class Enumeration>
    Enumeration as(Column column) const {
        return static_cast<Enumeration>(integer(column));
    }

    void set(Column column, std::string text) {
        m_values.at(static_cast<std::size_t>(column)) = std::move(text);
    }
    void set(Column column, int number) { set(column, std::to_string(number)); }

private:
    std::vector<std::string> m_values;
};

/// The rows under one key of a reply, in the reply's order.
template <class Row>
class RecordList : public CDirtyFlag {
public:
    using value_type = Row;

    RecordList() = default;
    /// A list as a reply brings it: born dirty.
    explicit RecordList(std::vector<Row> rows) : m_rows(std::move(rows)) { SetDirty(); }

    int size() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    void push_back(Row row) { m_rows.push_back(std::move(row)); }

    // These throw std::out_of_range for a row that is not there.
    Row& operator[](int index) { return m_rows.at(index); }
    const Row& operator[](int index) const { return m_rows.at(index); }
    const Row& front() const { return m_rows.at(0); }
    const Row& back() const { return m_rows.at(m_rows.size() - 1); }

    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// The first row whose column holds that number, or none.
    const Row* find(typename Row::Column column, int number) const {
        for (const Row& row : m_rows) {
            if (row.integer(column) == number) return &row;
        }
        return nullptr;
    }
    Row* find(typename Row::Column column, int number) {
        return const_cast<Row*>(std::as_const(*this).find(column, number));
    }

private:
    std::vector<Row> m_rows;
};

}  // namespace ozm
