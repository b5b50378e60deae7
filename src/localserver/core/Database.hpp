#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "localserver/core/Row.hpp"
#include "localserver/core/Value.hpp"

namespace ozm::local {

/// The text of a statement. It has to be a constant, so that what a player sent can only be a parameter.
class Sql {
public:
    consteval Sql(const char* text) : m_text(text) {}
    /// For a statement put together from the program's own constants.
    static Sql composed(std::string_view text) { return Sql(text); }

    std::string_view text() const { return m_text; }

private:
    explicit Sql(std::string_view text) : m_text(text) {}

    std::string_view m_text;
};

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite file. Every `?` of a statement is bound to the next argument; NULL reads as 0.
class Database {
public:
    using Record = std::vector<Value>;

    /// Opens or creates the file; ":memory:" keeps nothing.
    explicit Database(const std::string& file);
    ~Database();

    /// Runs several statements that have no parameters.
    void script(const std::string& statements);
    std::vector<Record> query(Sql sql, std::span<const Value> parameters);

    /// Returns the number of rows that the statement changed.
    int run(Sql sql, const auto&... parameters) {
        records(sql, parameters...);
        return changedRows();
    }

    /// Returns the id of the new row.
    int insert(Sql sql, const auto&... parameters) {
        records(sql, parameters...);
        return insertedId();
    }

    bool exists(Sql sql, const auto&... parameters) { return !records(sql, parameters...).empty(); }

    /// The first column of the first row; 0 or the empty text when there is no row.
    template <class T = int>
    T value(Sql sql, const auto&... parameters) {
        const auto found = records(sql, parameters...);
        return found.empty() ? T{} : found[0][0].template as<T>();
    }

    /// The first column of every row.
    template <class T = int>
    std::vector<T> column(Sql sql, const auto&... parameters) {
        std::vector<T> values;
        for (const Record& record : records(sql, parameters...)) values.push_back(record[0].as<T>());
        return values;
    }

    /// Every row as a tuple: `for (const auto& [id, name] : db.all<int, std::string>(...))`.
    template <class... Types>
    std::vector<std::tuple<Types...>> all(Sql sql, const auto&... parameters) {
        std::vector<std::tuple<Types...>> tuples;
        for (const Record& record : records(sql, parameters...)) {
            tuples.push_back(tupleOf<Types...>(record, std::index_sequence_for<Types...>()));
        }
        return tuples;
    }

    template <class... Types>
    std::optional<std::tuple<Types...>> first(Sql sql, const auto&... parameters) {
        auto found = all<Types...>(sql, parameters...);
        if (found.empty()) return std::nullopt;
        return std::move(found[0]);
    }

    /// Reply rows straight from a statement that selects the record's columns in their order.
    template <class Columns>
    Rows<Columns> rows(Sql sql, const auto&... parameters) {
        Rows<Columns> result;
        for (Record& record : records(sql, parameters...)) {
            result.push_back(Row<Columns>::fromCells(std::move(record)));
        }
        return result;
    }

    std::vector<Record> records(Sql sql, const auto&... parameters) {
        const std::initializer_list<Value> values{Value(parameters)...};
        return query(sql, {values.begin(), values.size()});
    }

    int changedRows() const;
    int insertedId() const;

private:
    template <class... Types, std::size_t... indices>
    static std::tuple<Types...> tupleOf(const Record& record, std::index_sequence<indices...>) {
        return {record.at(indices).template as<Types>()...};
    }

    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

/// What a committed transaction outlives. A power cut takes only whole transactions.
enum class Durability { Crash, PowerCut };

/// Undoes everything since its construction, unless it was committed.
class Transaction {
public:
    Transaction(Database& db, Durability durability);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_committed = false;
};

}  // namespace ozm::local
