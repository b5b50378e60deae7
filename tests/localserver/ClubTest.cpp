/*
 * Checks what the server keeps about a club: points that return with time, recovery items,
 * experience, stored cards, item limits, the ready-made computer clubs and the season calendar.
 * Most tests change the club directly through withClub() or server.give() and then read it back
 * through client requests or info(), so both the rule and its columns are covered. Time is moved
 * with server.skip(), and the expected cooldowns are exact to the second. The calendar test needs
 * no server and works on plain timestamps.
 */
#include "foundation/rules/SeasonRules.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/ServerTest.hpp"
#include "localserver/model/ComputerClubs.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using ClubTest = ServerTest;

TEST_F(ClubTest, PointsReturnByTheClock) {
    const int full = info(ClubColumn::MatchPoint);
    // A full club has no running clock, so the cooldown column reads 0 here and again at the end.
    EXPECT_EQ(info(ClubColumn::MatchPointCool), 0);
    withClub([](Club& club) { club.spend(Points::Match, 10); });

    // A match point returns every five minutes.
    server.skip(2 * 5 * kMinute + 75);
    // The skip is 675 seconds: two points are back after 600, and 75 seconds of the third interval
    // have passed. The balance is therefore full - 10 + 2 - 1 = full - 9, and the next point is
    // 300 - 75 = 225 seconds away.
    withClub([](Club& club) { club.spend(Points::Match, 1); });
    EXPECT_EQ(info(ClubColumn::MatchPoint), full - 9);
    EXPECT_EQ(info(ClubColumn::MatchPointCool), 225) << "spending does not restart the running clock";

    // A long absence must stop at the maximum instead of adding a point for each interval passed.
    server.skip(30 * kDay);
    EXPECT_EQ(info(ClubColumn::MatchPoint), full);
    EXPECT_EQ(info(ClubColumn::MatchPointCool), 0);
}

TEST_F(ClubTest, ARecoveryItemRefillsButIsNotWasted) {
    const int items = info(ClubColumn::ConditionPointCount);
    // The item count was read before this refused call, so the later items - 1 also proves that
    // the refusal took no item.
    EXPECT_EQ(player.call(UsingConditions), GrantError::AlreadyCondtionPointMax);
    // Far more than the club owns: spending stops at 0 and leaves no debt, or one item could not
    // bring the value back to 100.
    withClub([](Club& club) { club.spend(Points::Condition, 500); });
    EXPECT_EQ(info(ClubColumn::ConditionPoint), 0);

    EXPECT_EQ(player.call(UsingConditions), kOk);
    EXPECT_EQ(info(ClubColumn::ConditionPoint), 100);
    EXPECT_EQ(info(ClubColumn::ConditionPointCount), items - 1);
}

TEST_F(ClubTest, ExperienceClimbsLevelsAndBringsTheReviewPrompt) {
    const GameTables& tables = GameTables::shared();
    EXPECT_EQ(player.call(ReviewAlarm), Error::ReviewAlarm_IsNotReceiveState);
    // A level's iEXP is the cost of reaching it from the level before. Paying for levels 2 and 3
    // in one gain must climb both steps and leave the surplus of 7 as progress towards level 4.
    withClub(
        [&](Club& club) { club.gainExp(tables.GetClubLevel(2).iEXP + tables.GetClubLevel(3).iEXP + 7); });
    EXPECT_EQ(info(ClubColumn::Level), 3);
    EXPECT_EQ(info(ClubColumn::Exp), 7);
    // Climbing also fills the match points up to the maximum of the new level.
    EXPECT_EQ(info(ClubColumn::MatchPoint), tables.GetClubLevel(3).iStamina);

    // Experience far beyond the table must end at level 100.
    withClub([](Club& club) { club.gainExp(1'000'000'000); });
    EXPECT_EQ(info(ClubColumn::Level), 100);
    // The review prompt is refused to the new club, accepted once after the climb, and refused
    // from then on with a different code.
    EXPECT_EQ(player.call(ReviewAlarm), kOk);
    EXPECT_EQ(player.call(ReviewAlarm), Error::ReviewAlarm_AlreadyReceiveReward);

    // Switching off one alarm must leave the others as they were, which is why the mail alarm is
    // read as well.
    EXPECT_EQ(player.call(UpdateMyClubAlarm, {{"UpdateAlarmType", Alarm::Tutorial}}), kOk);
    const Received alarms = player.send(MyClubAlarm);
    EXPECT_EQ(alarms.integer(Alarm::Tutorial), 0);
    EXPECT_EQ(alarms.integer(Alarm::Mail), 1);
}

// Fills the third place of each array with values that differ from their neighbours, so that a
// column shifted by one place or one field shows up as a wrong number.
TEST_F(ClubTest, ACardIsStoredWholeAndSentInTheRightColumns) {
    Card card = giveCard(30007);
    card.type = eOzmCardType::Hero;
    // Quotes, a backslash and a two-byte UTF-8 letter must survive both the storage and the wire
    // format unchanged.
    card.name = "Say \"hi\" \\ \xC3\xA9";
    card.enhance = 2;
    card.worn[2] = {3, 1, 5, 9, 4, 2};
    card.skills[2] = {101, 3, 0};
    card.camps[2] = {1004, 6, 2, 1};
    // The stored value is a moment, while the client receives the seconds left: 90, as the clock
    // has not moved.
    card.trainingEnds = kStart + 90;
    card.rankingSeason = {12, 7, 5};
    card.locked = true;
    // The huge amount drives the card to its maximum level, 62, where no level experience is kept.
    // The row read below also shows the fields set above, so this call has to store the whole
    // card.
    withClub([&](Club& club) { club.train(card, 100'000'000); });

    using Column = eOzmMSGPlayer;
    // The card given last is expected in the last row.
    const Row<Column> row = player.send(MyPlayerList).rows<Column>().back();
    // Equip1Socket is -1 because nothing is worn in the first place. Equip3LevelFail and
    // Equip3Socket are the fifth and sixth values of worn[2], 4 and 2.
    const std::pair<Column, int> expected[] = {
        {Column::Grade, 3},           {Column::Level, 62},        {Column::MaxLevel, 62},
        {Column::LevelExp, 0},        {Column::Equip1Socket, -1}, {Column::Equip3LevelFail, 4},
        {Column::Equip3Socket, 2},    {Column::SkillLevel3, 3},   {Column::TrainingCampCool, 90},
        {Column::TrainingCampPn3, 2}, {Column::Locking, 1},       {Column::WorldRankingSeasonGoal, 7},
    };
    for (const auto& [column, value] : expected) EXPECT_EQ(row[column].integer(), value) << toInt(column);
    EXPECT_EQ(row[Column::Name].text(), card.name);
    // Each level above the first adds 1.5 to the table's value, so level 62 adds 1.5 * 61 = 91.5.
    EXPECT_EQ(row[Column::Pass].as<double>(), GameTables::shared().GetPlayer(30007).iPass + 1.5 * 61);
}

// Walks the whole item table, so a new row with an unknown kind or an impossible grade range fails
// here with its id.
TEST_F(ClubTest, EveryItemOfTheTableCanBeGranted) {
    for (const sDataItem& item : GameTables::shared().m_mapItem) {
        if (item.szKeyType == "Association_Mail") continue;
        const Granted granted = withClub([&](Club& club) { return grant(club, {item.iID}); });
        EXPECT_FALSE(granted.items.empty()) << item.iID;
        for (const Card& card : granted.cards) {
            // For items that yield cards, G3 and G4 bound the grade, both ends included.
            EXPECT_THAT(card.grade(), testing::AllOf(testing::Ge(item.G3), testing::Le(item.G4))) << item.iID;
            // G5 is the position plus one, which leaves 0 free to mean that any position may come.
            EXPECT_TRUE(item.G5 == 0 || toInt(card.position) == item.G5 - 1) << item.iID;
            EXPECT_EQ(card.type == eOzmCardType::Hero, item.szKeyType == "herocard") << item.iID;
            EXPECT_EQ(card.skills[0].id != 0, card.isPlayer()) << item.iID;
        }
    }
    // The loop has granted a booster along with the rest, so 100 experience now counts as 150. A
    // day later the boost has run out.
    EXPECT_EQ(withClub([](Club& club) { return club.boosted(Buff::ClubEXP, 100); }), 150);
    server.skip(kDay);
    EXPECT_EQ(info(ClubColumn::AddExpItem), 0);
}

// Fills each store exactly to its limit and then asks for one more. The stores stay full
// afterwards, and the mail and inventory checks below rely on that.
TEST_F(ClubTest, WhatDoesNotFitIsRefusedOrMailed) {
    constexpr int kCardD = 1010, kEquipmentD = 2010, kAutoMatch = 102, kBooster = 40003, kMoreSlots = 40001;
    // Each entry holds an item, the number that still fits and the error for the next one. The
    // counts are read before anything is given, so a filled store cannot change the room computed
    // for another.
    const std::tuple<int, int, GrantError> limits[] = {
        {kCardD, info(ClubColumn::PlayerCardMaxCount) - info(ClubColumn::PlayerCardCount),
         GrantError::PlayerCardFull},
        {kEquipmentD, info(ClubColumn::CabinetMaxCount), GrantError::CabinetFull},
        {kItemMatchPointRecovery, 999 - info(ClubColumn::MatchPointCount), GrantError::AlreadyMatchPointMax},
        {kAutoMatch, 989, GrantError::AutoMatchCountLimit},
        {kBooster, 1, GrantError::AddExpStillTimeRemain},
        {kMoreSlots, 14, GrantError::CannotExpansionPlayerCard},
    };
    for (const auto& [item, room, error] : limits) {
        server.give(player.clubId, item, room);
        try {
            // The refusal arrives as an exception. If the call returns, the next line reports a
            // failure, so a missing limit cannot pass unnoticed.
            server.give(player.clubId, item);
            ADD_FAILURE() << item << " was granted beyond its limit";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.code(), toInt(error));
        }
    }

    // The cabinet is still full, so the equipment goes to the mailbox, as three mails of one piece
    // each and not as one mail of three.
    withClub([](Club& club) { grantOrMail(club, {kEquipmentD, 3}, MailTitle::Match); });
    EXPECT_EQ(server.sql("SELECT count(*) FROM mail WHERE ItemID = 2010 AND ItemCount = 1"), "3");

    EXPECT_EQ(player.send(InventoryItemList, {{"InventoryItemID", 0}}).rows<eOzmMSGInventory>().size(), 4u);
    const auto tickets =
        player.send(InventoryItemList, {{"InventoryItemID", kAutoMatch}}).rows<eOzmMSGInventory>();
    ASSERT_EQ(tickets.size(), 1u);
    // The club began with 10 of these tickets: the 989 given above bring them to 999, and the
    // refused one added nothing.
    EXPECT_EQ(tickets[0][eOzmMSGInventory::InventoryItemCount].integer(), 999);
}

TEST_F(ClubTest, HomeIsAnsweredForANewClub) {
    const Received home = player.send(HomeInfo);
    EXPECT_EQ(home.integer(eOzmMSGHomeWorldRankingInfo::Year), 2026);
    EXPECT_EQ(home.integer(eOzmMSGHomeLumenLeagueInfo::Round), 1);
    EXPECT_EQ(home.rows<eOzmMSGHomeTournamentInfo>().size(), 2u);
    // A club without a finished season still gets an answer that carries its own id.
    EXPECT_EQ(player.send(LastSeasonRankInfo, {{"TargetClubID", player.clubId}})
                  .integer(eOzmMSGLastSeasonRankInfo::ClubID),
              player.clubId);
    EXPECT_GT(player.send(PriceInfo).integer(eOzmMSGPriceChangeInfo::TrainingCampSP), 0);
}

TEST_F(ClubTest, ComputerClubsHaveLegalNamesAndSquadsFromWeakToVeryStrong) {
    // Measured before the world is edited, as the yardstick for the computer clubs.
    const int newcomer = withClub([](Club& club) { return club.strength(); });
    server.edit([&](World& world) {
        for (const auto& name : world.db.column<std::string>("SELECT Name FROM club WHERE Computer")) {
            EXPECT_EQ(OzmGlobal::checkName(name), TextFault::None) << name;
            EXPECT_EQ(OzmGlobal::maskFilteredWords(world.tables, name), name);
        }
        // Checks only every 107th club, because loading a squad for each one would be slow; the
        // names above are checked in full.
        for (int id = 1; id <= kComputerClubs; id += 107) {
            Club club = world.club(id);
            const int captain = club.info()[ClubColumn::Captain].integer();
            const std::vector<Card> squad = club.squad();
            ASSERT_EQ(squad.size(), 18u);
            EXPECT_EQ(squad[0].position, eOzmPosition::GK);
            EXPECT_TRUE(isStarter(club.card(captain).slot));
            // The strength is stored with the club, and the queries below read it from there, so
            // it must agree with the squad it was computed from.
            EXPECT_EQ(club.strength(), strengthOf(world.tables, squad));
        }
        EXPECT_GT(world.db.value("SELECT count(*) FROM club WHERE Strength < ?", newcomer), 50);
        // The first league draws from the lowest clubs, and is a match for a newcomer: some are weaker, and
        // some are still as strong as his club after a week, whose first GP buys three grade-B players.
        const auto [rookies, weakest, strongest] = *world.db.first<double, int, int>(
            "SELECT avg(Strength), min(Strength), max(Strength) FROM club WHERE Computer AND ID <= ?",
            kComputerClubs / kMasterLeague);
        EXPECT_NEAR(rookies, newcomer, newcomer * 0.1);
        EXPECT_LT(weakest, newcomer);
        EXPECT_GT(strongest, newcomer + 10);
        EXPECT_GT(world.club(kComputerClubs).strength(), 3 * newcomer);
        EXPECT_NEAR(world.club(computerClubsNear(world, 120, 5).back()).strength(), 120, 2);
    });
}

TEST(CalendarTest, SeasonsRunFromMondayToSunday) {
    // Midnight UTC. One second earlier is still Sunday, day 7 of the season before.
    constexpr Time kMonday = 1'767'571'200;  // 5 January 2026
    const int season = Calendar::season(kMonday);
    EXPECT_EQ(Calendar::startOfSeason(season), kMonday);
    EXPECT_EQ(Calendar::dayOfSeason(kMonday), 1);
    EXPECT_EQ(Calendar::dayOfSeason(kMonday - 1), 7);
    EXPECT_EQ(Calendar::season(kMonday - 1), season - 1);
    // The week from 29 December to 4 January counts as round 52 of 2025, although four of its days
    // lie in 2026.
    EXPECT_EQ(Calendar::yearOf(season - 1), 2025);
    EXPECT_EQ(Calendar::roundOf(season - 1), 52);
}

}  // namespace
}  // namespace ozm::local
