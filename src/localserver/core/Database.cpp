/*
 * Runs SQL on one SQLite connection and returns complete copies of the rows. Each distinct text is
 * prepared once and its statement reused, so query resets and rebinds it before every run. Errors
 * from SQLite leave as DatabaseError. A Transaction wraps a group of calls and rolls them back
 * unless commit has succeeded.
 */
#include "localserver/core/Database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <map>

namespace ozm::local {
namespace {

constexpr int kBusyTimeoutMs = 2000;

Value valueOf(const SQLite::Column& column) {
    switch (column.getType()) {
        case SQLITE_FLOAT: return column.getDouble();
        case SQLITE_TEXT: return column.getString();
        // NULL also lands here and reads as 0.
        default: return column.getInt64();
    }
}

std::vector<Database::Record> fetchAll(SQLite::Statement& statement) {
    std::vector<Database::Record> records;
    const int columns = statement.getColumnCount();
    while (statement.executeStep()) {
        Database::Record& record = records.emplace_back();
        record.reserve(columns);
        for (int i = 0; i < columns; ++i) record.push_back(valueOf(statement.getColumn(i)));
    }
    return records;
}

}  // namespace

struct Database::Connection {
    SQLite::Database file;
    // Declared after the file so that the statements are finalized before the connection closes.
    std::map<std::string, SQLite::Statement, std::less<>> statements;

    SQLite::Statement& prepared(std::string_view text) {
        const auto found = statements.find(text);
        if (found != statements.end()) return found->second;
        return statements.try_emplace(std::string(text), file, std::string(text)).first->second;
    }
};

Database::Database(const std::string& file) try
    : m_connection(std::make_unique<Connection>(SQLite::Database(
          file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs))) {
    // SQLite leaves foreign keys off for a new connection, and without them ON DELETE CASCADE
    // would do nothing.
    script("PRAGMA foreign_keys = ON");
} catch (const SQLite::Exception& error) {
    throw DatabaseError(error.what());
}

Database::~Database() = default;

void Database::script(const std::string& statements) {
    try {
        m_connection->file.exec(statements);
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(error.what());
    }
}

std::vector<Database::Record> Database::query(Sql sql, std::span<const Value> parameters) {
    try {
        SQLite::Statement& statement = m_connection->prepared(sql.text());
        statement.tryReset();
        // A reset keeps the old bindings, so a missing parameter would silently reuse the value
        // from an earlier call.
        if (statement.getBindParameterCount() != std::ssize(parameters)) {
            throw SQLite::Exception("wrong number of parameters");
        }
        int index = 0;
        for (const Value& parameter : parameters) {
            std::visit([&](const auto& content) { statement.bind(++index, content); }, parameter.content());
        }
        return fetchAll(statement);
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(fmt::format("{} in: {}", error.what(), sql.text()));
    }
}

int Database::changedRows() const {
    return m_connection->file.getChanges();
}

int Database::insertedId() const {
    return static_cast<int>(m_connection->file.getLastInsertRowid());
}

Transaction::Transaction(Database& db, Durability durability) : m_db(db) {
    // This has to come before BEGIN, as SQLite does not change the setting inside a transaction.
    m_db.script(durability == Durability::PowerCut ? "PRAGMA synchronous = FULL"
                                                   : "PRAGMA synchronous = NORMAL");
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // halfway through the work.
    m_db.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_committed) return;
    try {
        m_db.run("ROLLBACK");
    } catch (const DatabaseError&) {
        // After a full disk or an I/O error SQLite has rolled back by itself.
    }
}

void Transaction::commit() {
    m_db.run("COMMIT");
    // Set only after COMMIT has succeeded. If it throws, the destructor still rolls back.
    m_committed = true;
}

}  // namespace ozm::local
