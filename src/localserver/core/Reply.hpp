#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localserver/core/Row.hpp"
#include "protocol/eOzmMessage.hpp"

namespace ozm::local {

/// The records of an answer, each under the key of its columns. Setting one again replaces it.
/// Records set before a refusal are sent with the refusal.
class Reply {
public:
    template <class Column>
    void set(Row<Column> row) {
        Record& record = restart(recordForm<Column>);
        record.rows.push_back(std::move(row).cells());
    }

    template <class Column>
    void set(Rows<Column> rows) {
        static_assert(recordForm<Column>.isList, "this record is a single row");
        Record& record = restart(recordForm<Column>);
        for (Row<Column>& row : rows) record.rows.push_back(std::move(row).cells());
    }

    void setParam(int param) { m_param = param; }

    /// The JSON text, with its envelope.
    std::string text(eOzmMessage message, int resultCode) const;

private:
    struct Record {
        bool isList = false;
        std::vector<std::vector<Value>> rows;
    };

    Record& restart(RecordForm form) { return m_records[form.key] = {form.isList}; }

    std::map<std::string_view, Record> m_records;
    int m_param = 0;
};

}  // namespace ozm::local
