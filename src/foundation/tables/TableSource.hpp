#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/tables/OzmCSV.hpp"
#include "foundation/tables/Table.hpp"

namespace ozm {

/// A folder of tables. The table "Name" is the file Name.txt, or all files of the folder Name together.
/// What is missing or unusable is logged as an error, with its file and line, and left out.
class TableSource {
public:
    /// The game's own tables.
    TableSource();
    explicit TableSource(std::filesystem::path folder);

    /// Reads a table in which `keyOf(record)` is unique and the first `numberColumns` cells are numbers.
    template <class Record, class Key = int>
    Table<Record, Key> read(std::string_view name, auto readRow, auto keyOf, int numberColumns = 1) const {
        typename Table<Record, Key>::Content content;
        forEachRow(name, [&](const OzmCSV& row) -> std::string_view {
            for (int column = 0; column < numberColumns; ++column) {
                if (!row.isInt(column)) return "the key is not a number";
            }
            Record record = readRow(row);
            const bool isNew =
                content.rowOfKey.emplace(std::invoke(keyOf, record), content.rows.size()).second;
            if (!isNew) return "an earlier row has the same key";
            content.rows.push_back(std::move(record));
            return {};
        });
        return Table<Record, Key>(std::move(content));
    }

    /// Reads a table that is keyed by row number.
    template <class Record>
    Table<Record> readList(std::string_view name, auto readRow) const {
        int nextRow = 0;
        return read<Record>(
            name, readRow, [&](const Record&) { return nextRow++; }, 0);
    }

private:
    /// Takes a row, and returns why it is unusable or else nothing.
    using RowTaker = std::function<std::string_view(const OzmCSV&)>;

    void forEachRow(std::string_view name, const RowTaker& take) const;

    std::filesystem::path m_folder;
};

}  // namespace ozm
