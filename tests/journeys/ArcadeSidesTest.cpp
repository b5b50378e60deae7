// The balance bench judges the arcade by matches that it builds itself. These journeys check that a player
// who starts a stage from the arcade screen hands the engine the same two sides, and so plays the same match.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "harness/Career.hpp"
#include "harness/EngineMatch.hpp"
#include "harness/MatchJourney.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmWebServer.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using Sides = std::array<STRUCT_TEAM, starvane::kTeams>;

/// "Keep the ball".
constexpr int kDeck = 2;
constexpr int kSeed = 23;
/// A starter that carries what a card can carry beyond its base stats.
constexpr int kDressedStarter = 8;
/// A club is founded with full condition; below it, the condition that the match takes is the club's own.
constexpr int kFullCondition = 100;
constexpr int kConditionSpent = 38;

/// Everything of a side that the engine plays with, a line for the side and one for each player, so that a
/// difference names its place. Names only label the broadcast.
std::vector<std::string> describe(const STRUCT_TEAM& team) {
    const OZM_TACTICS& tactics = team.kTactics;
    const STRUCT_SET_PIECE& roles = tactics.kSetPiece;
    std::vector<std::string> lines{fmt::format(
        "club {}, styles {}/{}, roles {} {} {} {} {} {} {} {} {}, set pieces {}", team.kClub.iClubID,
        tactics.iAttackStyle, tactics.iDefenseStyle, roles.iCaptain, roles.iPlayMaker, roles.iTargeter,
        roles.iThrowerLeft, roles.iThrowerRight, roles.iCornerKickerLeft, roles.iCornerKickerRight,
        roles.iFreeKickerLeft, roles.iFreeKickerRight, roles.irgTeamSetpiece)};
    for (int slot = 0; slot < starvane::kSquadSize; ++slot) {
        const OZM_PLAYER& player = team.krgPlayerList[slot];
        const STRUCT_PLAYER_INSTRUCTION& orders = tactics.krgPlayer[slot];
        lines.push_back(
            fmt::format("{}: licence {}, {} cm, slot {}, position {}, condition {}, abilities {}, cell {}:{} "
                        "up to {}:{}, "
                        "instructions {}, set pieces {}, {}",
                        slot, player.iLicenseID, player.iHeight, player.iFormation, toInt(player.iPosition),
                        player.iCondition, player.aiAbility, orders.kPosition.byX, orders.kPosition.byY,
                        orders.kOverlap.byX, orders.kOverlap.byY, orders.byrgPersonalInstruction,
                        orders.byrgPersonalSetPiece, orders.unique));
    }
    return lines;
}

/// A club of the starter deck with one of its starters trained, dressed and at a camp, somewhat tired, at
/// the first stage of the arcade.
class ArcadeSides : public MatchJourney {
protected:
    ArcadeSides() : MatchJourney({.deck = kDeck}) {}

    void prepareClub() override {
        server().edit(clubId(), [](local::Club& club) {
            local::Card starter = club.squad().at(kDressedStarter);
            starter.level = 12;
            starter.worn[0] = {.type = 2, .posType = 3, .grade = 4, .level = 3};
            starter.skills[1] = {.id = starter.skills[0].id, .level = 2, .socket = 1};
            starter.camps[0] = {.id = 1000, .gain = 10, .penalty = 1, .socket = 1};
            club.save(starter);
            club.spend(local::Points::Condition, kConditionSpent);
        });
    }

    /// The club as the bench reads it, through the replies that list it, just before the player starts.
    Side benchOwnSide() {
        local::WireClient player(server().port());
        player.clubId = clubId();
        player.loginKey = OzmWebServer::inst().GetLoginKey();
        return clubSide(player);
    }

    /// From the arcade screen, as a player starts its first stage, to the live screen at kick-off. The
    /// bench's sides are read on the way.
    void kickOffFirstStage() {
        tap("btnMatch");
        while (!isOn(eOzmPanel::MatchArcade)) tap("btnMatch0");
        waitFor("stages/0");
        tap("stages/0");
        wait(3);
        m_benchOwn = benchOwnSide();
        m_benchOther = arcadeSide(OzmDataManager::inst(), ArcadeRules::stageId(0, 0));
        tap("btnStart");
        tap("btnYes");
        waitUntil([&] { return isOn(eOzmPanel::LivePrevious); });
        setenv("STARVANE_SEED", std::to_string(kSeed).c_str(), 1);
        tap("btnStart");
        waitFor("btnCamera");
    }

    /// The records that the bench hands the engine for the same club and stage.
    Sides benchRecords() {
        OzmLiveTeam& teams = OzmLiveTeam::inst();
        const Sides game = teams.m_pkTeamData;
        teams.MakeTeam({m_benchOwn->live(), m_benchOther->live()}, eOzmMatchType::Arcade, stageLevel());
        const Sides bench = teams.m_pkTeamData;
        teams.m_pkTeamData = game;
        return bench;
    }

    int stageLevel() const { return m_benchOther->club.integer(eOzmMSGClubInfo::Level); }

    std::optional<Side> m_benchOwn;
    std::optional<Side> m_benchOther;
};

TEST_F(ArcadeSides, TheEngineIsHandedWhatTheBenchHandsIt) {
    kickOffFirstStage();
    const Sides game = OzmLiveTeam::inst().m_pkTeamData;
    const Sides bench = benchRecords();
    for (const int side : {kUserSide, kOpponentSide})
        EXPECT_EQ(describe(game[side]), describe(bench[side])) << "side " << side;
    EXPECT_EQ(game[kUserSide].krgPlayerList[0].iCondition,
              OzmGlobal::CalcConditionPenalty(kFullCondition - kConditionSpent));
}

TEST_F(ArcadeSides, AMatchThroughTheScreensEndsWithTheBenchScoreForItsSeed) {
    kickOffFirstStage();
    runToFinalWhistle();
    const sGameState& final = OzmLiveManager::inst().liveRoot().m_State;
    const std::pair played{final.iScore[pairIndexOf(kUserSide)], final.iScore[pairIndexOf(kOpponentSide)]};
    leaveResult();
    if (played.first > played.second) takeReward();

    const sSavedMatch bench =
        playSides({m_benchOwn->live(), m_benchOther->live()}, eOzmMatchType::Arcade, stageLevel(), kSeed);
    EXPECT_EQ(played, std::pair(goalsFor(bench), goalsAgainst(bench)));
}

}  // namespace
}  // namespace ozm
