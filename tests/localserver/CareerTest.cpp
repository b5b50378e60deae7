// A month of play through the protocol, an hour a day, which keeps the tables honest about their pace.

#include <iostream>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/ServerTest.hpp"
#include "localserver/model/Unwatched.hpp"
#include "platform/base/Format.hpp"
#include "protocol/columns/MatchColumns.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

constexpr int kDays = 30;
/// With the screens around it.
constexpr int kMatchSeconds = 450;
constexpr int kMatchesADay = kHour / kMatchSeconds;
constexpr int kWorldRankingLevel = 5;
constexpr int kScoutPack = 10000;
constexpr int kChallengeArea = 11;
constexpr int kStarters = 11;

class Career : public ServerTest {
protected:
    void openMail() {
        for (const auto& mail : player.call(MailList, {{"Reverse", 0}}).rows<eOzmMSGMail>())
            player.call(ReceiveMail, {{"MailID", mail[eOzmMSGMail::ID]}});
    }

    /// Spends all SP on cards, fields the best of each position, and sells the others.
    void strengthen() {
        while (player.call(BuyPlayerCard, {{"ItemID", kScoutPack}, {"ItemCount", 1}}) == kOk) {
        }
        auto [squad, reserves] = withClub([](Club& club) {
            std::vector<Card> spare = club.cards();
            std::erase_if(spare, [](const Card& card) { return !card.isReserve(); });
            return std::pair(club.squad(), spare);
        });
        for (Card& reserve : reserves) {
            for (Card& starter : std::span(squad).first(kStarters)) {
                if (!isBetter(reserve, starter) ||
                    std::ranges::count(squad, reserve.baseId(), &Card::baseId) > 0)
                    continue;
                std::swap(reserve.slot, starter.slot);
                std::swap(reserve, starter);
            }
        }
        save(squad);
        for (const Card& reserve : reserves) player.call(SellPlayerCard, {{"PlayerID", reserve.id}});
    }

    /// Plays in the highest competition that will have the club. False when none will.
    bool playSomething(int matchOfDay) {
        const int level = info(ClubColumn::Level);
        if (OzmGlobal::isChallengeAreaOpen(kChallengeArea, level)) {
            player.call(InfinityAreaJoin, {{"JoinAreaID", kChallengeArea}});
            m_reachedChallenge |= player.call(InfinityMatchTeamInfo, {{"AreaID", kChallengeArea}}) == kOk;
        }
        if (matchOfDay % 2 == 0 && playLeague()) return true;
        if (level >= kWorldRankingLevel && playRanking()) return true;
        return playArcade();
    }

    int strength() {
        return withClub([](Club& club) { return club.strength(); });
    }

    int m_wins = 0;
    int m_rankingMatches = 0;
    bool m_reachedChallenge = false;

private:
    bool isBetter(const Card& card, const Card& other) {
        return withClub([&](Club& club) {
            const GameTables& tables = club.world().tables;
            return card.isPlayer() && card.position == other.position &&
                   card.rating(tables) > other.rating(tables);
        });
    }

    void save(const std::vector<Card>& squad) {
        Data data{{"SquadCount", static_cast<int>(squad.size())},
                  {"TeamInstuctionAttack", 0},
                  {"TeamInstuctionDefense", 0}};
        for (int i = 0; const Card& card : squad) {
            data.emplace_back(formatText("PlayerID{0}", i), card.id);
            data.emplace_back(formatText("PlayerFormation{0}", i++), toInt(card.slot));
        }
        for (const char* role :
             {"Captain", "Targeter", "PlayMaker", "ThrowerLeft", "ThrowerRight", "FreeKickerLeft",
              "FreeKickerRight", "CornerKickerLeft", "CornerKickerRight"})
            data.emplace_back(formatText("{0}ID", role), 0);
        EXPECT_EQ(player.call(SaveSquad, data), kOk);
    }

    bool playLeague() {
        using enum eOzmMSGLumenLeagueClub;
        const Received table = player.call(TQLeagueClubList, {{"League", 1}, {"Group", 1}, {"Daily", 7}});
        if (table != kOk) return false;
        for (const auto& row : table.rows<eOzmMSGLumenLeagueClub>()) {
            if (row[MatchState].as<LeagueMatchState>() == LeagueMatchState::Open)
                return playClub(eOzmMatchType::LumenLeague, row[ClubID].integer());
        }
        return false;
    }

    bool playRanking() {
        player.call(LeagueJoin);
        const Received found = player.call(LeagueMatchTeamSearch);
        if (found != kOk || !playClub(eOzmMatchType::WorldRanking, found.integer(ClubColumn::ID)))
            return false;
        ++m_rankingMatches;
        return true;
    }

    /// Its early teams are about this much weaker than a starter deck.
    bool playArcade() {
        constexpr int kPercent = 70;
        const int winsBefore = m_wins;
        const bool played = play(eOzmMatchType::Arcade, m_stage, strength() * kPercent / 100);
        if (m_wins > winsBefore) takeFirstMission(m_stage++);
        return played;
    }

    /// That opens the next stage.
    void takeFirstMission(int stage) {
        constexpr int kMissions = 5;
        Data data{{"ArcadeMissionID", stage}, {"ArcadeMissionCompleteIndex", 0}};
        for (int i = 0; i < kMissions; ++i)
            data.emplace_back(formatText("ArcadeMissionClearIndex{0}", i), i == 0 ? 1 : 0);
        player.call(ArcadeMissionClear, data);
        EXPECT_EQ(player.call(ArcadeMissionComplete, data), kOk);
    }

    bool playClub(eOzmMatchType type, int opponent) {
        return play(type, opponent,
                    withClub([=](Club& club) { return club.world().club(opponent).strength(); }));
    }

    bool play(eOzmMatchType type, int opponent, int opponentStrength) {
        Data match{{"MatchType", type}, {"MatchClubID", opponent}};
        const Received start = player.call(MatchStart, match);
        if (start != kOk) return false;
        server.skip(kMatchSeconds);

        const Score score = playUnwatched(m_dice, strength(), opponentStrength);
        match.insert(match.end(), {{"MatchResultID", start.integer(eOzmMSGMatchResult::ID)},
                                   {"HomeScore", score.goals},
                                   {"AwayScore", score.conceded},
                                   {"MatchResultTime", kMatchSeconds},
                                   {"SelectNum", 0}});
        for (const eOzmMessage step : {MatchResult, MatchResultClubExp, MatchResultPlayerExp})
            EXPECT_EQ(player.call(step, match), kOk);
        if (score.goals > score.conceded) {
            ++m_wins;
            player.call(MatchReward, match);
        }
        return true;
    }

    Dice m_dice{1};
    int m_stage = 1000;
};

TEST_F(Career, AnHourADayReachesTheRankingAtOnceAndTheChallengeInAMonth) {
    for (int day = 1; day <= kDays; ++day) {
        player = join("Testers");
        openMail();
        strengthen();
        for (int match = 0; match < kMatchesADay; ++match)
            ASSERT_TRUE(playSomething(match))
                << "nothing to play after " << match << " matches of day " << day;

        std::cout << formatText("day {0}: level {1}, strength {2}, {3} wins of {4}, {5} GP\n", day,
                                info(ClubColumn::Level), strength(), m_wins, day * kMatchesADay,
                                info(ClubColumn::GP));
        EXPECT_GT(m_rankingMatches, 0);
        server.skip(kDay - kHour);
    }
    EXPECT_TRUE(m_reachedChallenge);
}

}  // namespace
}  // namespace ozm::local
