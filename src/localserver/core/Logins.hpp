#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ozm::local {

class Database;

/// A club's current stay in the game. Log-ins are stored, since a client never asks for a new key.
struct Login {
    int id = 0;
    int clubId = 0;
    /// As the client was told it, whatever day it is now: the cipher key depends on it.
    int dailyCount = 0;
    /// The club has logged in again since.
    bool replaced = false;
    /// A request has come with the key, so the client did get it.
    bool used = false;
    /// The previous request, if it was an action that succeeded.
    std::string lastAction;
    /// Where the key was handed out, and the only place that may use it. Empty for a log-in stored before
    /// keys had a place.
    std::string address;

    bool isUsableFrom(const std::string& from) const { return address.empty() || address == from; }
};

class Logins {
public:
    explicit Logins(Database& db) : m_db(db) {}

    /// Replaces the club's log-in and returns the new key, which only that address may use.
    std::string open(int clubId, int dailyCount, const std::string& address);
    std::optional<Login> find(std::string_view key);
    void markUsed(const Login& login);

    void rememberAction(int loginId, std::string_view action, std::string_view reply);
    std::string rememberedReply(int loginId);
    void forgetAction(int loginId);

private:
    Database& m_db;
};

}  // namespace ozm::local
