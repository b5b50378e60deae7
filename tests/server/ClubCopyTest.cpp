/*
 * Tests the client's copy of the club: cards, squad, inventory, alarms and what must be forgotten
 * when another club logs in. Most tests hand data to club() as if the server had sent it and read
 * the copy back; others play the server with answer() and look at the requests through
 * takePosted() and lastData().
 */
#include "foundation/OzmDataManager.hpp"
#include "server/OzmTacticsManager.hpp"
#include "server/ScriptedServer.hpp"

namespace ozm {
namespace {

using namespace testing;

using ClubCopy = ScriptedServer;

constexpr int kReserve = toInt(eOzmFormation::Reserve);

CPlayer card(int id, int slot, eOzmPosition position = eOzmPosition::DF) {
    CPlayer card;
    card.set(eOzmMSGPlayer::ID, id);
    card.set(eOzmMSGPlayer::Formation, slot);
    card.set(eOzmMSGPlayer::Position, toInt(position));
    return card;
}

CInventory item(int id, int count) {
    return CInventory({std::to_string(id), std::to_string(count)});
}

TEST_F(ClubCopy, FillsAShortSquadFromTheReserve) {
    using enum eOzmPosition;
    struct Case {
        int firstSlot;
        int cards;
        std::vector<eOzmPosition> reserve;
        std::vector<int> reserveSlotsAfter;
    };
    // Slots 0 to 17 make up the squad. Slot 0 is filled by a GK and by nobody else: with slots 0
    // and 1 free and two DF in reserve, the first DF takes 1 and the second stays. Where 16 and 17
    // are free, ST and GK are passed over for the two DF. A squad with a card too many is left as
    // it is.
    const Case cases[] = {
        {0, 18, {GK, DF}, {kReserve, kReserve}},
        {1, 17, {DF, DF, GK}, {kReserve, kReserve, 0}},
        {0, 16, {ST, GK, DF, DF}, {kReserve, kReserve, 16, 17}},
        {1, 17, {DF}, {kReserve}},
        {2, 16, {DF, DF}, {1, kReserve}},
        {0, 19, {GK}, {kReserve}},
        {0, 0, {}, {}},
    };
    for (const Case& each : cases) {
        CPlayerList cards;
        // The reserve goes in first, so that index i below is the reserve's card i.
        for (const eOzmPosition position : each.reserve)
            cards.push_back(card(cards.size() + 1, kReserve, position));
        for (int i = 0; i < each.cards; ++i) cards.push_back(card(100 + i, each.firstSlot + i));
        club().ReplaceMyPlayerList(cards);

        std::vector<int> slots;
        for (int i = 0; i < std::ssize(each.reserve); ++i)
            slots.push_back(club().GetPlayerbyIndex(i).integer(eOzmMSGPlayer::Formation));
        EXPECT_EQ(slots, each.reserveSlotsAfter) << each.cards << " cards from slot " << each.firstSlot;
        // The message depends on the squad as it arrived, so it shows even where the reserve could
        // fill the gap.
        EXPECT_EQ(shows(OzmDataManager::GetClientMessage("invalidSquad")), each.cards != 18);
    }
    // The last case left the list empty, and a lookup then gives a blank card.
    EXPECT_EQ(club().GetPlayerbyPlayerID(1).integer(eOzmMSGPlayer::ID), 0);
}

TEST_F(ClubCopy, MergesChangedCardsAndMirrorsTheSavedSquad) {
    club().UpdateMyPlayerList(CPlayerList({card(100, 30), card(999, 0)}));
    // A changed card that is not in the list is not added. Its index is -1, yet the lookup by ID
    // falls back to a card that exists, here 100.
    EXPECT_EQ(club().GetPlayerIndexbyPlayerID(999), -1);
    EXPECT_EQ(club().GetPlayerbyPlayerID(999).integer(eOzmMSGPlayer::ID), 100);

    CClubInfo info;
    info.set(eOzmMSGClubInfo::TeamInstructionDefense, 4);
    info.set(eOzmMSGClubInfo::PlayMaker, 105);
    info.set(eOzmMSGClubInfo::CornerKickerLeft, 105);
    info.set(eOzmMSGClubInfo::SocialStadiumCool, 60);
    club().ReplaceMyClub(info);
    // Card 105 holds two roles, and PlayMaker goes before CornerKickerLeft.
    EXPECT_EQ(club().GetPlayerRollPosByIndex(5), toInt(eOzmRolePos::PlayMaker));
    EXPECT_EQ(club().GetClubSocialCool(eOzmClubSocial::Stadium), 60);
    // Count is no place of its own and reads as 0.
    EXPECT_EQ(club().GetClubSocialCool(eOzmClubSocial::Count), 0);

    const OzmTacticsManager::Squad& saved = OzmTacticsManager::inst().squad(0);
    // Card 100 has moved to slot 30 and therefore ends the saved lists.
    EXPECT_EQ(saved.playerIDs.back(), 100);
    EXPECT_EQ(saved.formations.back(), 30);
    EXPECT_THAT(saved.instructions, ElementsAre(0, 4));
    EXPECT_EQ(saved.roleHolders[toInt(eOzmRolePos::PlayMaker)], 105);
}

TEST_F(ClubCopy, ReportsAchievements) {
    std::vector<int> reported;
    club().reportAchievementsTo([&](int achievement) { reported.push_back(achievement); });

    CClubInfo info;
    info.set(eOzmMSGClubInfo::SocialStadium, 4);
    info.set(eOzmMSGClubInfo::SocialStaff, 7);
    info.set(eOzmMSGClubInfo::AchieveLeague, 5);
    // The club names its Captain before the changed card arrives, whose Grade and License are then
    // looked at as the captain's.
    info.set(eOzmMSGClubInfo::Captain, 100);
    club().ReplaceMyClub(info);
    CPlayer captain = card(100, 0);
    captain.set(eOzmMSGPlayer::Grade, 5);
    captain.set(eOzmMSGPlayer::License, 40123);
    club().UpdateMyPlayerList(CPlayerList({captain}));
    // The order of the reports counts too, and none may come twice.
    EXPECT_THAT(reported, ElementsAre(15, 36, 37, 0, 7));
}

TEST_F(ClubCopy, ASingleInventoryRowOnlyUpdatesAKnownItem) {
    club().SetInvenInfo(CInventoryList({item(101, 1), item(102, 2)}));
    // One row changes the count of 102 from 2 to 9 and leaves 101 alone. The unknown 103 is not
    // added, and an empty list changes nothing.
    club().SetInvenInfo(CInventoryList({item(102, 9)}));
    club().SetInvenInfo(CInventoryList({item(103, 9)}));
    club().SetInvenInfo({});
    EXPECT_THAT((std::array{club().GetInvenCount(101), club().GetInvenCount(102), club().GetInvenCount(103)}),
                ElementsAre(1, 9, 0));
}

TEST_F(ClubCopy, EverySeenAlarmReachesTheServer) {
    using enum eOzmMSGMyClubAlarm;
    // No alarm is set yet, so there is nothing to tell the server.
    club().UpdateMyAlarm(Mail);
    EXPECT_THAT(takePosted(), IsEmpty());

    club().ReplaceMyAlarm(CMyClubAlarm({"1", "1", "1"}));
    // The second Mail finds its alarm cleared already. Memo comes while the request for Mail is
    // unanswered and must not be lost.
    for (const auto alarm : {Mail, Mail, Memo}) club().UpdateMyAlarm(alarm);
    // Cleared in the copy at once, before the server has answered.
    EXPECT_EQ(club().m_cMyAlram->integer(Mail), 0);
    answer(eOzmMessage::UpdateMyClubAlarm);
    EXPECT_EQ(lastData(), R"({"UpdateAlarmType":2})");
}

TEST_F(ClubCopy, AnotherClubInheritsNothing) {
    int changes = 0;
    club().whenClubChanges([&] { ++changes; });
    club().m_cLastSeasonRankInfo = CLastSeasonRankInfo({"7", "3", "6", "5", "1", "0", "2", "3"});
    club().m_updateNeedInven = false;
    server().RequestMissionTutorialClear(5000);
    answer(eOzmMessage::MissionTutorialClear);

    logIn(7);
    // Logging in as club 7 keeps the badge from the season's record.
    EXPECT_EQ(club().GetChatBadgeIndex(), 3);

    club().SetMyClubID(0);
    // Drops what the login posted; without a club ID the next request must not be sent at all.
    takePosted();
    server().RequestMyClubData();
    EXPECT_THAT(takePosted(), IsEmpty());

    logIn(8);
    // Both logins and the ID of 0 between them count as a single change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(club().GetChatBadgeIndex(), 0);
    EXPECT_TRUE(club().m_updateNeedInven);
    // The same step was already cleared for the club before, and has to be sent again for this
    // one.
    server().RequestMissionTutorialClear(5000);
    EXPECT_THAT(takePosted(), ElementsAre("MyClubTotalData", "MissionTutorialClear"));
}

TEST_F(ClubCopy, BuildsCardsForDisplay) {
    using enum eOzmMSGPlayer;
    CPlayer unknown;
    unknown.SetPlayerData(7, "Ours", "", 77777, 3, 1);
    // A license number that the game data lacks leaves the card blank, even the ID that was
    // passed.
    EXPECT_EQ(unknown.text(ID), "");

    CPlayer fresh;
    fresh.SetPlayerData(7, "Ours", "", 30001, 3, 1);
    EXPECT_EQ(fresh.text(MaxLevel), "30");
    EXPECT_EQ(fresh.integer(Strength), OzmDataManager::inst().GetPlayer(30001).iStr);

    CRecordPlayer scorer;
    scorer.set(eOzmMSGRecordPlayer::WorldRankingSeasonGoal, 12);
    fresh.SetRecordPlayer(scorer);
    EXPECT_EQ(fresh.text(WorldRankingSeasonGoal), "12");
    // The record replaces the card's values: MaxLevel was "30" and now reads "0", while
    // PrivateTactics becomes an empty text.
    EXPECT_EQ(fresh.text(MaxLevel), "0");
    EXPECT_EQ(fresh.text(PrivateTactics), "");
}

}  // namespace
}  // namespace ozm
