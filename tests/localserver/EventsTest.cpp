/*
 * Follows what a club earns through missions, event items, the bingo board and buffs. Deeds are
 * either reported straight to the club or caused by real requests; the tests then claim the
 * rewards and check that a second claim fails. Skipping the clock ends a day, an event or a
 * season, after which unclaimed rewards must arrive by mail without repeating on the next visit.
 * Where chance decides an outcome, a test asserts that the case it needs really came up.
 */
#include "foundation/rules/Constants.hpp"
#include "foundation/rules/ItemKinds.hpp"
#include "localserver/ServerTest.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class EventsTest : public ServerTest {
protected:
    // Reports the deed without playing a match, so missions and bingo move while no score or
    // ranking is involved.
    void win(int times) {
        withClub([&](Club& club) {
            for (int i = 0; i < times; ++i) club.did({Deed::MatchWon});
        });
    }
    int eventMails() { return std::stoi(server.sql("SELECT count(*) FROM mail WHERE Title = 8")); }

    /// The club's count for a daily mission, and for the achievement chain that a mission id starts.
    std::pair<int, int> counted(int dailyId, int chainId) {
        // Both counts start at zero, so a mission absent from the lists reads as 0 and not as a
        // stray value.
        std::pair<int, int> counts;
        for (const auto& row : player.call(MissionDailyList).rows<eOzmMSGMissionDaily>()) {
            if (row[eOzmMSGMissionDaily::ID].integer() == dailyId)
                counts.first = row[eOzmMSGMissionDaily::Count].integer();
        }
        for (const auto& row : player.call(MissionList).rows<eOzmMSGMission>()) {
            // The list is matched by chain and not by exact id: 3500 / 100 = 35 fits any mission
            // from 3500 to 3599, whichever step of the chain MaxID has reached.
            if (row[eOzmMSGMission::MaxID].integer() / kChainSpan == chainId / kChainSpan)
                counts.second = row[eOzmMSGMission::Count].integer();
        }
        return counts;
    }

    static constexpr int kChainSpan = 100;
};

TEST_F(EventsTest, DailyMissionsStartAgainAndAchievementsGoInOrder) {
    const Data fiveWins{{"MissionDailyCompleteID", 1001}};
    EXPECT_EQ(player.call(MissionDailyComplete, {{"MissionDailyCompleteID", 1006}}),
              Error::MissionDailyComplete_IsNotClear)
        << "the starter deck does not count";
    // Far more wins than needed, so that the claims below depend on order and repetition and not
    // on the count.
    win(100);
    EXPECT_EQ(player.call(MissionDailyComplete, fiveWins), kOk);
    EXPECT_EQ(player.call(MissionDailyComplete, fiveWins), Error::MissionDailyComplete_AlreadyComplete);
    // 2200 is an achievement, so the daily request rejects it as malformed instead of calling it
    // unfinished.
    EXPECT_EQ(player.call(MissionDailyComplete, {{"MissionDailyCompleteID", 2200}}), kBadRequest);

    server.skip(kDay);
    // The new day has emptied the daily count, though the hundred wins still stand for the
    // achievements.
    EXPECT_EQ(player.call(MissionDailyComplete, fiveWins), Error::MissionDailyComplete_IsNotClear);
    // The second step is refused only because the first is unclaimed: once 2200 is claimed, the
    // same request succeeds without another win.
    EXPECT_EQ(player.call(MissionComplete, {{"MissionCompleteID", 2201}}), Error::MissionComplete_IsNotClear);
    EXPECT_EQ(player.call(MissionComplete, {{"MissionCompleteID", 2200}}), kOk);
    EXPECT_EQ(player.call(MissionComplete, {{"MissionCompleteID", 2201}}), kOk);
    EXPECT_EQ(player.call(MissionComplete, {{"MissionCompleteID", 2200}}),
              Error::MissionComplete_AlreadyComplete);
}

TEST_F(EventsTest, EveryTutorialMissionTheGameReportsIsClearedOnceAndPaysOnce) {
    for (const int mission : {5000, 5019}) {
        const Data cleared{{"MissionTutorialClearID", mission}};
        const Data claimed{{"MissionTutorialCompleteID", mission}};
        // The client reports a tutorial mission as cleared before it can claim it. A claim without
        // that report is refused.
        EXPECT_EQ(player.call(MissionTutorialComplete, claimed), Error::MissionTutorialComplete_IsNotClear);

        const Received list = player.call(MissionTutorialClear, cleared);
        ASSERT_EQ(list, kOk) << mission;
        const Rows<eOzmMSGMissionTutorial> rows = list.rows<eOzmMSGMissionTutorial>();
        const auto row = std::ranges::find_if(rows, [&](const auto& tutorial) {
            return tutorial[eOzmMSGMissionTutorial::ID].integer() == mission;
        });
        // Guards the dereference below: find_if() returns the end when the mission is missing from
        // the list.
        ASSERT_NE(row, rows.end());
        EXPECT_EQ((*row)[eOzmMSGMissionTutorial::Clear].integer(), 1);
        EXPECT_EQ(player.call(MissionTutorialClear, cleared), Error::MissionTutorialClear_AlreadyClear);

        EXPECT_EQ(player.call(MissionTutorialComplete, claimed), kOk);
        EXPECT_EQ(player.call(MissionTutorialComplete, claimed),
                  Error::MissionTutorialComplete_AlreadyComplete);
    }
    EXPECT_EQ(player.call(MissionTutorialClear, {{"MissionTutorialClearID", 1001}}), kBadRequest)
        << "a daily mission counts what the club does";
}

// Compares the number of paid tries with a daily mission and an achievement chain, so that failed
// upgrades are shown to count like successful ones.
TEST_F(EventsTest, EveryPaidUpgradeTryCountsForTheUpgradeMissions) {
    constexpr int kDailyUpgrades = 1008;
    constexpr int kUpgradeChain = 3500;
    // The last level's upgrade fails most often; a success is undone, so that the next try is paid again.
    constexpr int kLevel = OzmGlobal::iMaxEquipLevel - 1;
    // Bounds the loop. If no try fails within it, the assertion after the loop reports that the
    // test proved nothing.
    constexpr int kMostTries = 30;
    const Equipment piece = withClub([](Club& club) { return club.add(Equipment{.level = kLevel}); });
    const Data upgrade{{"UpgradeCabinetID", piece.id}, {"UseEquipUpgrade", 0}};
    // The club cannot pay yet. This refusal is left out of tries, so the final comparison also
    // shows that unpaid tries are not counted.
    EXPECT_EQ(player.call(UpgradeEquipment, upgrade), Error::UpgradeEquipment_IsNotEnoughSP);

    int tries = 0;
    int failures = 0;
    while (failures == 0 && tries < kMostTries) {
        withClub([&](Club& club) {
            // Earns exactly the price of one try, so each round depends on its own payment, and
            // puts the piece back to the level below the maximum.
            club.earn(Currency::SP, OzmGlobal::m_cabinetUpgradeSP[kLevel + 1]);
            club.save(Equipment{piece.id, piece.type, piece.wearType, piece.posType, piece.grade, kLevel});
        });
        const Received reply = player.call(UpgradeEquipment, upgrade);
        ASSERT_EQ(reply, kOk);
        ++tries;
        // The reply is kOk for a failed upgrade too; param tells them apart, being 0 when the
        // upgrade succeeded.
        failures += reply.param;
    }
    ASSERT_GT(failures, 0) << "the test needs a failed try";
    EXPECT_EQ(counted(kDailyUpgrades, kUpgradeChain), std::pair(tries, tries)) << "the missions say 'try'";
}

TEST_F(EventsTest, WhatWasEarnedButNotClaimedArrivesOnceAfterAnAbsence) {
    const int item = player.call(EventItemList).integer(eOzmMSGEvent::EventID);
    // One item short of an exchange, which costs ten.
    server.give(player.clubId, item, 9);
    EXPECT_EQ(player.call(EventItemExchange, {{"EventID", item}, {"ExchangeType", 0}}),
              Error::EventItemExchange_IsNotEnoughEventItem);
    EXPECT_EQ(player.call(EventItemRankReward, {{"EventID", item}}), kBadRequest) << "it is still running";
    EXPECT_EQ(player.call(BingoLineComplete), kBadRequest);
    // Writes the board straight into the table, under the season of the starting day, so that the
    // skip below leaves it behind as an unclaimed one. The replace makes it work whether or not
    // the club already has a row.
    server.sql("INSERT OR REPLACE INTO bingo VALUES (" + std::to_string(player.clubId) + ", " +
               std::to_string(Calendar::season(kStart)) + ", 31, 0, 0)");

    server.skip(30 * kDay);
    // The first visit delivers what was left over. The second must find nothing more to deliver,
    // so the number of mails stays at two.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(player.call(BingoInfo).integer(eOzmMSGBingoPlayer::Complete), 0);
        EXPECT_EQ(eventMails(), 2) << "the last band's card, and the first line's reward";
    }
}

TEST_F(EventsTest, AnExchangedPrizeThatTheClubCannotHoldWaitsInTheMailbox) {
    const int item = player.call(EventItemList).integer(eOzmMSGEvent::EventID);
    constexpr int kDraws = 20;
    // Exactly enough for twenty draws at ten each, so the event count has to end at 0, even for
    // prizes that went to the mailbox.
    server.give(player.clubId, item, kDraws * 10);
    withClub([](Club& club) {
        // Both recovery items are at their limit, so each draw of one of them has to go to the
        // mailbox.
        club.set(ClubColumn::MatchPointCount, kMostRecoveryItems);
        club.set(ClubColumn::ConditionPointCount, kMostRecoveryItems);
    });

    int recoveryDraws = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const Received reply = player.call(EventItemExchange, {{"EventID", item}, {"ExchangeType", 0}});
        ASSERT_EQ(reply, kOk) << "draw " << draw;
        const int prize = reply.integer(eOzmMSGReceiveItem::ItemID);
        // A comparison adds 1 when it holds, so this counts the draws that brought either recovery
        // item.
        recoveryDraws += prize == kItemMatchPointRecovery || prize == kItemConditionRecovery;
    }
    ASSERT_GT(recoveryDraws, 0) << "the test needs a draw that the club cannot hold";
    EXPECT_EQ(player.call(EventItemList).integer(eOzmMSGEvent::EventUseCount), 0);
    // The stock is unchanged and the mails match the draws one for one, so no prize was lost and
    // none was delivered twice.
    EXPECT_EQ(info(ClubColumn::MatchPointCount), kMostRecoveryItems);
    EXPECT_EQ(server.sql("SELECT count(*) FROM mail WHERE Title = 8 AND ItemID IN (5, 6)"),
              std::to_string(recoveryDraws));
}

TEST_F(EventsTest, WinsFillTheBingoBoardAndEveryLinePays) {
    win(100);
    // A hundred wins complete the board, and its twelve lines are claimed one request at a time. A
    // thirteenth claim has nothing left to pay.
    for (int line = 0; line < 12; ++line) EXPECT_EQ(player.call(BingoLineComplete), kOk);
    EXPECT_EQ(player.call(BingoLineComplete), kBadRequest);
    // Each line must have a real reward; a gap in the reward list would show up as a mail with
    // item 0.
    EXPECT_EQ(server.sql("SELECT count(*) FROM mail WHERE ItemID = 0"), "0");
}

TEST_F(EventsTest, TheListedBuffsAreTheOnesThatApply) {
    // Five days after the start, a Monday, is Saturday.
    server.skip(5 * kDay);
    const Received saturday = player.call(BuffEventList);
    EXPECT_EQ(saturday.integer(eOzmMSGBuffEventInfo::BuffEventID), 1);
    // With a base of 100 the bonus in percent equals the points added, so the listed value can be
    // compared directly with the applied one.
    EXPECT_EQ(withClub([](Club& club) { return club.boosted(Buff::ClubEXP, 100); }),
              100 + saturday.integer(eOzmMSGBuffEventInfo::BuffEventAddValue));
}

}  // namespace
}  // namespace ozm::local
