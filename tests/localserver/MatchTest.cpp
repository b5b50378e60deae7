/*
 * Plays matches against a test server and checks what each request changes in the club, in the
 * stored match and in the mail. The fixture puts its own rules in place of the Tournament
 * competition's: fixed terms, and a callback that records the score of each settlement. start()
 * keeps the match id that step() sends with the later requests, so a test starts a match before it
 * reports a result or picks a reward. Settlements are compared as a whole list, which shows a
 * match settled twice as well as one settled with the wrong score.
 */
#include "localserver/ServerTest.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using testing::ElementsAre;
using testing::Pair;

/// Plays a competition of its own, in the place of one that has no live matches.
class MatchChain : public ServerTest {
protected:
    static constexpr auto kType = eOzmMatchType::Tournament;
    static constexpr int kOpponent = 7;

    MatchChain() {
        server.edit([this](World& world) {
            world.features.competition(kType, {[](Club&, int) {
                                                   return MatchTerms{10, 5, "Rivals"};
                                               },
                                               [this](Club&, const Match& match) {
                                                   // Adds one entry per settlement, so the length of
                                                   // the list counts them.
                                                   settled.emplace_back(match.goals, match.conceded);
                                               }});
        });
    }

    Received start() {
        const Received reply = player.call(MatchStart, {{"MatchType", kType}, {"MatchClubID", kOpponent}});
        // A refused start leaves the id of the earlier match in place, and step() goes on naming
        // that one.
        if (reply == kOk) matchId = reply.integer(eOzmMSGMatchResult::ID);
        return reply;
    }

    Received step(eOzmMessage message, Data more = {}) {
        more.insert(more.end(),
                    {{"MatchResultID", matchId}, {"MatchType", kType}, {"MatchClubID", kOpponent}});
        return player.call(message, more);
    }

    Received report(int goals, int conceded) {
        return step(MatchResult, {{"HomeScore", goals}, {"AwayScore", conceded}});
    }
    Received pick(int slot) { return step(MatchReward, {{"SelectNum", slot}}); }

    void offer(Prize prize) {
        server.edit([=](World& world) {
            // The prize is copied into the inner callback because that runs long after offer() has
            // returned. Filling all the prizes alike makes the outcome independent of the slot
            // picked.
            world.features.onPrizes([=](Club&, const Match&, Prizes& prizes) { prizes.fill(prize); });
        });
    }

    int matchId = 0;
    std::vector<std::pair<int, int>> settled;
};

TEST_F(MatchChain, AResentChainHasTheSameOutcomeAndGrantsNothingTwice) {
    const int points = info(ClubColumn::MatchPoint);
    EXPECT_EQ(start().integer(ClubColumn::MatchPoint), points - 10);
    EXPECT_EQ(info(ClubColumn::ConditionPoint), 95);

    const auto chain = [&](int goals) {
        // The declarators run from left to right, so the result is sent before the two requests
        // that build on it.
        const Received result = report(goals, 0), club = step(MatchResultClubExp),
                       cards = step(MatchResultPlayerExp);
        EXPECT_EQ(cards.rows<eOzmMSGPlayer>().size(), 18u);
        return std::array{result.integer(eOzmMSGMatchResult::HomeScore),
                          club.integer(eOzmMSGMatchExp::ClubExp), club.integer(ClubColumn::Level),
                          cards.integer(eOzmMSGPlayer::Level),
                          step(MatchResultRewardList).integer(eOzmMSGMatchResult::RewardItemCount0)};
    };
    const auto first = chain(2);
    EXPECT_THAT(first, ElementsAre(2, 100, 3, 2, testing::Gt(0)));

    // The client is replaced but matchId stays, so the second chain names the same match. Its 9
    // goals must not count: the answers still say 2, and settled still has one entry.
    player = join("Testers");
    EXPECT_EQ(chain(9), first);
    EXPECT_THAT(settled, ElementsAre(Pair(2, 0)));
}

TEST_F(MatchChain, RefusesWhatWasNotPlayed) {
    // No match has been started yet, so this names match 0.
    EXPECT_EQ(report(1, 0), kBadRequest);
    start();
    EXPECT_EQ(report(-1, 0), kBadRequest);
    EXPECT_EQ(step(MatchResultClubExp), kBadRequest);
    // The goal is credited to a card that the club received only after the match began.
    EXPECT_EQ(step(MatchResult, {{"HomeScore", 1},
                                 {"AwayScore", 0},
                                 {"RecordCount", 1},
                                 {"RecordPlayerID0", giveCard(10001).id},
                                 {"RecordGoal0", 1},
                                 {"RecordAssist0", 0}}),
              kBadRequest);

    // matchId still belongs to the first club, so the same report now comes from a club that did
    // not start the match.
    const WireClient owner = std::exchange(player, join("Others"));
    EXPECT_EQ(report(1, 0), kBadRequest);
    player = owner;
    EXPECT_EQ(report(1, 1), kOk);
    // The score was 1-1: a draw earns no pick either.
    EXPECT_EQ(pick(0), Error::MatchReward_LoseMatch);

    // Spends all but 9 match points, one short of the 10 that a start costs.
    withClub([](Club& club) { club.spend(Points::Match, club.points(Points::Match) - 9); });
    server.sql("UPDATE live_match SET ClubExp = 0");  // or a new level would refill the points
    EXPECT_EQ(start(), Error::MatchStart_IsNotEnoughMatchPoint);
}

TEST_F(MatchChain, OnePickIsFreeAndOneMoreCostsGP) {
    offer({kItemSP, 1000});
    withClub([](Club& club) {
        // One GP short of the second pick. The gift further down makes up exactly the price, which
        // is why that pick leaves 0.
        club.set(ClubColumn::GP, kSecondPickGP - 1);
        club.set(ClubColumn::SocialStadium, 2);
    });
    const int before = info(ClubColumn::SP);
    start();
    report(1, 0);

    EXPECT_EQ(pick(1).integer(eOzmMSGReceiveItem::Param), 100);
    // GP is short here too, yet the answer is about the slot: a slot already taken is refused
    // before the price matters.
    EXPECT_EQ(pick(1), Error::MatchReward_AlreadyRewardMax);
    EXPECT_EQ(pick(0), Error::MatchReward_IsNotEnoughGP);
    server.give(player.clubId, kItemGP);
    EXPECT_EQ(pick(0).integer(ClubColumn::GP), 0);
    EXPECT_EQ(pick(2), Error::MatchReward_AlreadyRewardMax);
    // Two picks of 1000, each with the 100 on top that the first reply gave as Param: 2 x 1100 =
    // 2200.
    EXPECT_EQ(info(ClubColumn::SP), before + 2200);
}

TEST_F(MatchChain, TheNextMatchWindsUpTheLast) {
    offer({kItemTP, 77});
    start();
    EXPECT_EQ(step(MatchGiveup), kOk);
    EXPECT_EQ(report(5, 0), kBadRequest);
    start();
    // The match started just before was never reported, so this start has to settle it, as a 0-3
    // defeat like the one given up.
    start();
    report(1, 0);
    start();

    EXPECT_THAT(settled, ElementsAre(Pair(0, 3), Pair(0, 3), Pair(1, 0)));
    // No experience or reward request followed the 1-0, so the level and the one mailed prize come
    // from the winding up alone.
    EXPECT_EQ(info(ClubColumn::Level), 3);
    EXPECT_EQ(server.sql("SELECT count(*) FROM mail WHERE ItemCount = 77"), "1");
}

}  // namespace
}  // namespace ozm::local
