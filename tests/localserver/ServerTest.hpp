#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <type_traits>

#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Utils.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm::local {

/// A server whose clock stands still unless it is skipped, and `player`, logged in with a new club.
/// An error in the log fails the test.
class ServerTest : public testing::Test {
protected:
    /// Monday 5 January 2026, 10:00 UTC.
    static constexpr Time kStart = 1'767'607'200;

    explicit ServerTest(std::function<void(Features&)> extraFeatures = {})
        : server({.clock = [] { return kStart; }, .seed = 1, .extraFeatures = std::move(extraFeatures)}),
          player(join("Testers")) {}

    /// One more player, or the same one logging in again.
    WireClient join(const std::string& clubName) {
        WireClient client(server.port());
        client.enter(clubName);
        return client;
    }

    /// Prepares or inspects the player's club, and hands back what `use` returns.
    template <class Use>
    auto withClub(Use use) {
        using Result = std::invoke_result_t<Use, Club&>;
        if constexpr (std::is_void_v<Result>) {
            server.edit(player.clubId, use);
        } else {
            std::optional<Result> result;
            server.edit(player.clubId, [&](Club& club) { result = use(club); });
            return *result;
        }
    }

    /// A column of the player's club record, as the game would see it now.
    int info(ClubColumn column) { return player.send(eOzmMessage::MyClubInfo).integer(column); }

    Card giveCard(int license) {
        return withClub(
            [=](Club& club) { return club.add(newCard(club.world().tables, club.world().dice, license)); });
    }

    LogCapture log{[](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) ADD_FAILURE() << line;
    }};
    LocalServer server;
    WireClient player;
};

}  // namespace ozm::local
