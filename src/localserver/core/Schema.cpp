/*
 * Brings a database up to the steps this program knows. `upgrade` first checks the file with reads
 * alone, then runs each feature's missing steps and records them in `feature_version`, all in one
 * transaction.
 */
#include "localserver/core/Schema.hpp"

#include <algorithm>

#include "localserver/core/Database.hpp"

namespace ozm::local {
namespace {

void checkUsable(Database& db, const std::vector<Schema>& schemas) {
    if (db.value<std::string>("PRAGMA quick_check(1)") != "ok") throw DatabaseError("it is damaged");
    // A new, empty database has no schema entries and is accepted before the test for
    // `feature_version`.
    if (!db.exists("SELECT 1 FROM sqlite_schema")) return;
    if (!db.exists("SELECT 1 FROM sqlite_schema WHERE name = 'feature_version'")) {
        throw DatabaseError("it belongs to another program");
    }
    for (const auto& [feature, version] :
         db.all<std::string, std::size_t>("SELECT Feature, Version FROM feature_version")) {
        const auto known = std::ranges::find(schemas, feature, &Schema::feature);
        if (known == schemas.end() || known->steps.size() < version) {
            throw DatabaseError("it was written by a newer version of the game");
        }
    }
}

void runMissingSteps(Database& db, const Schema& schema) {
    const auto done =
        db.value<std::size_t>("SELECT Version FROM feature_version WHERE Feature = ?", schema.feature);
    // `Version` counts finished steps, so it is also the index of the next one: with 1 stored and
    // two steps, only `steps[1]` runs and 2 is stored.
    for (std::size_t step = done; step < schema.steps.size(); ++step) {
        db.script(schema.steps[step]);
        db.run("REPLACE INTO feature_version VALUES (?, ?)", schema.feature, step + 1);
    }
}

}  // namespace

void upgrade(Database& db, const std::vector<Schema>& schemas) {
    checkUsable(db, schemas);
    // SQLite cannot switch to WAL inside a transaction, so this comes before it.
    db.script("PRAGMA journal_mode = WAL");

    Transaction transaction(db, Durability::Crash);
    db.script("CREATE TABLE IF NOT EXISTS feature_version (Feature TEXT PRIMARY KEY, Version INT NOT NULL)");
    for (const Schema& schema : schemas) runMissingSteps(db, schema);
    transaction.commit();
}

}  // namespace ozm::local
