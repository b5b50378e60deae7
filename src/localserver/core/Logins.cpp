/*
 * Stores each log-in under the fingerprint of its key, so the key itself is never written here and
 * leaves only as the result of `open`. A club has at most two rows: the current log-in and the one
 * it replaced. `find` turns a key back into a row, and the row's ID is what the other methods need
 * to update it.
 */
#include "localserver/core/Logins.hpp"

#include "localserver/core/Database.hpp"
#include "localserver/core/Features.hpp"
#include "localserver/core/Secrets.hpp"

namespace ozm::local {

// The second step gives `Address` a default because SQLite refuses to add a NOT NULL column
// without one.
void installLogins(Features& features) {
    // A log-in outlives its club, so that a missed reply to DeleteAccount can be replayed.
    features.schema("login", {R"(
        CREATE TABLE login (
            ID INTEGER PRIMARY KEY AUTOINCREMENT,
            KeyFingerprint TEXT NOT NULL UNIQUE,
            ClubID INT NOT NULL,
            DailyCount INT NOT NULL,
            Replaced INT NOT NULL DEFAULT 0,
            Used INT NOT NULL DEFAULT 0,
            LastAction TEXT NOT NULL DEFAULT '',
            LastReply TEXT NOT NULL DEFAULT '');
        CREATE INDEX login_of_club ON login (ClubID);
    )",
                              "ALTER TABLE login ADD COLUMN Address TEXT NOT NULL DEFAULT ''"});
}

std::string Logins::open(int clubId, int dailyCount, const std::string& address) {
    // The log-in before is kept, to tell its client why it was put out.
    m_db.run("DELETE FROM login WHERE ClubID = ? AND Replaced", clubId);
    // Must follow the DELETE, or the log-in marked here would go too. With A replaced and B
    // current, opening C removes A, marks B and adds C.
    m_db.run("UPDATE login SET Replaced = 1, LastAction = '', LastReply = '' WHERE ClubID = ?", clubId);

    std::string key = newLoginKey();
    m_db.run("INSERT INTO login (KeyFingerprint, ClubID, DailyCount, Address) VALUES (?, ?, ?, ?)",
             fingerprint(key), clubId, dailyCount, address);
    return key;
}

// Finds replaced log-ins as well, and does not compare the address, so the caller has to look at
// both.
std::optional<Login> Logins::find(std::string_view key) {
    const auto found = m_db.first<int, int, int, bool, bool, std::string, std::string>(
        "SELECT ID, ClubID, DailyCount, Replaced, Used, LastAction, Address FROM login WHERE KeyFingerprint "
        "= ?",
        fingerprint(key));
    if (!found) return std::nullopt;
    const auto& [id, clubId, dailyCount, replaced, used, lastAction, address] = *found;
    return Login{id, clubId, dailyCount, replaced, used, lastAction, address};
}

void Logins::markUsed(const Login& login) {
    m_db.run("UPDATE login SET Used = 1 WHERE ID = ?", login.id);
}

// Keeps one action per log-in: the next one overwrites it together with its reply.
void Logins::rememberAction(int loginId, std::string_view action, std::string_view reply) {
    m_db.run("UPDATE login SET LastAction = ?, LastReply = ? WHERE ID = ?", action, reply, loginId);
}

std::string Logins::rememberedReply(int loginId) {
    return m_db.value<std::string>("SELECT LastReply FROM login WHERE ID = ?", loginId);
}

void Logins::forgetAction(int loginId) {
    rememberAction(loginId, "", "");
}

}  // namespace ozm::local
