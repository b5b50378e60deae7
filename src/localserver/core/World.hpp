#pragma once

#include <string>
#include <vector>

#include "foundation/tables/GameTables.hpp"
#include "localserver/core/Calendar.hpp"
#include "localserver/core/Database.hpp"
#include "localserver/core/Dice.hpp"
#include "localserver/core/Features.hpp"

namespace ozm::local {

/// Everything that a rule of the server works with. Only one request at a time sees it.
class World {
public:
    explicit World(const std::string& databaseFile) : db(databaseFile) {}

    bool hasClub(int id);
    /// Any club, a player's or the computer's. An id that no club has is a bad request.
    Club club(int id);

    Database db;
    const GameTables& tables = GameTables::shared();
    Features features;
    Dice dice;
    /// The time of the request in hand.
    Time now = 0;
    /// The names of the accounts that may post notices and block others in the chat.
    std::vector<std::string> operators;
};

}  // namespace ozm::local
