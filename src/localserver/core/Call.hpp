#pragma once

// The one header that a file of handlers needs.

#include <string>
#include <utility>

#include "localserver/core/Fields.hpp"
#include "localserver/core/Refusal.hpp"
#include "localserver/core/Reply.hpp"
#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"
#include "localserver/model/Mail.hpp"
#include "localserver/model/Rewards.hpp"

namespace ozm::local {

/// A request of a logged-in club, and its reply.
struct Call {
    Call(Club caller, Fields fields, Reply& answer)
        : world(caller.world()), club(caller), data(std::move(fields)), reply(answer) {}

    World& world;
    Database& db = world.db;
    const GameTables& tables = world.tables;
    Dice& dice = world.dice;
    const Time now = world.now;

    /// The club that the login key belongs to.
    Club club;
    const Fields data;
    Reply& reply;
};

/// A request without a login key: anybody may have sent it.
struct PlainCall {
    World& world;
    const Fields& form;
    const std::string& address;
    Reply& reply;
};

}  // namespace ozm::local
