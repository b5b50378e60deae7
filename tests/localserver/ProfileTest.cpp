/*
 * Checks what a club may change about itself: emblem, uniform, name, introduction and facilities.
 * Tests bring the club into the needed state directly through withClub, send requests as the
 * player, and read the stored values back, so that a refused request is also seen to change
 * nothing. The facility test moves the server's clock instead of waiting. Steps within a test
 * build on one another, because a right, a balance or a building period left by one request
 * decides the answer to the next.
 */
#include "localserver/ServerTest.hpp"
#include "localserver/model/Facilities.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using Profile = ServerTest;

TEST_F(Profile, OnlyReleasedPartsAndKitsOfTheRightKindAreAccepted) {
    const int emblem = info(ClubColumn::TeamEmblem);
    const int uniform = info(ClubColumn::TeamUniform);
    // Too short, too long, an unknown part, a part of level 3, a part of VIP level 1.
    for (const int code : {9111111, 111111111, 11551111, 20111111, 25111111}) {
        EXPECT_EQ(player.call(ChangeEmblem, {{"Emblem", code}}), kBadRequest) << code;
    }
    // Too short, an unknown set, home and away exchanged, a kit of level 3.
    for (const int code : {80190150, 777901500, 901801500, 809901500}) {
        EXPECT_EQ(player.call(ChangeUniform, {{"Uniform", code}}), kBadRequest) << code;
    }
    // Read after all nine refusals, so a code that was refused and stored all the same would show
    // here.
    EXPECT_EQ(info(ClubColumn::TeamEmblem), emblem);
    EXPECT_EQ(info(ClubColumn::TeamUniform), uniform);

    server.setLevel(player.clubId, 3);
    // The VIP column is compared with the GP that a VIP level needs, so it is set to that amount
    // and not to the number 1.
    withClub([](Club& club) { club.set(ClubColumn::VIP, club.world().tables.GetShopVIP(1).iNeedGP); });
    // The same code was refused above. Only the club's standing has changed since.
    EXPECT_EQ(player.call(ChangeEmblem, {{"Emblem", 25111111}}), kOk);
    EXPECT_EQ(player.call(ChangeEmblem, {{"Emblem", 20901011}}), kOk);
    EXPECT_EQ(player.call(ChangeUniform, {{"Uniform", 809201500}}), kOk);
    EXPECT_EQ(info(ClubColumn::TeamEmblem), 20901011);
    EXPECT_EQ(info(ClubColumn::TeamUniform), 809201500);
}

TEST_F(Profile, ARenameNeedsTheRightAndAFreeNameAndUsesTheRightUp) {
    join("Rivals");
    const auto rename = [&](const char* name) {
        return player.call(ChangeClubName, {{"ChangeClubName", name}});
    };
    EXPECT_EQ(rename("Newcomers"), kBadRequest);

    withClub([](Club& club) { club.set(ClubColumn::ChangeClubName, 1); });
    // Names are compared without regard to case: "RIVALS" collides with "Rivals".
    EXPECT_EQ(rename("RIVALS"), Error::ChangeClubName_AlreadyExist);
    EXPECT_EQ(rename("{Braces}"), kBadRequest);
    // This works only because the two refusals before it did not use up the single right. The
    // rename after it finds the right gone.
    EXPECT_EQ(rename("Newcomers"), kOk);
    EXPECT_EQ(rename("Latecomers"), kBadRequest);
    EXPECT_EQ(player.send(MyClubInfo).text(ClubColumn::Name), "Newcomers");
}

TEST_F(Profile, AnIntroductionIsCheckedAndMayBeEmpty) {
    const auto introduce = [&](const std::string& text) {
        return player.call(ClubIntroduce, {{"ClubIntroduce", text}});
    };
    EXPECT_EQ(introduce("We're here to win."), kOk);
    EXPECT_EQ(introduce("{0}"), kBadRequest);
    EXPECT_EQ(introduce(std::string(61, 'a')), kBadRequest);
    // Both refused texts left the earlier introduction standing.
    EXPECT_EQ(player.send(MyClubInfo).text(ClubColumn::ClubIntroduce), "We're here to win.");
    EXPECT_EQ(introduce(""), kOk);
}

TEST_F(Profile, AFacilityIsPaidForFinishesByTheClockAndIsCollectedOnce) {
    const Data stadium{{"SocialType", toInt(eOzmClubSocial::Stadium)}};
    const sDataSocial first = GameTables::shared().GetSocial(1);
    const auto setSP = [&](int amount) { withClub([=](Club& club) { club.set(ClubColumn::SP, amount); }); };

    setSP(first.iCommission - 1);
    EXPECT_EQ(player.call(UpgradeSocial, stadium), Error::UpgradeSocial_IsNotEnoughSP);
    EXPECT_EQ(player.call(UpgradeSocialComplete, stadium),
              Error::UpgradeSocialComplete_IsNotUpgradeProcessState);

    setSP(first.iCommission);
    EXPECT_EQ(player.call(UpgradeSocial, stadium), kOk);
    EXPECT_EQ(info(ClubColumn::SP), 0);
    // One second before the end the facility can be neither collected nor upgraded again.
    server.skip(first.iSecond - 1);
    EXPECT_EQ(info(ClubColumn::SocialStadiumSuccess), 0);
    EXPECT_EQ(player.call(UpgradeSocial, stadium), Error::UpgradeSocial_UpgradeProcessState);
    EXPECT_EQ(player.call(UpgradeSocialComplete, stadium),
              Error::UpgradeSocialComplete_IsNotUpgradeCompleteState);

    // The last second passes with no request to finish the work: the clock alone makes the
    // facility ready.
    server.skip(1);
    EXPECT_EQ(info(ClubColumn::SocialStadiumSuccess), 1);
    // A finished upgrade has to be collected before the next can begin, and the answer differs
    // from the one given while work goes on.
    EXPECT_EQ(player.call(UpgradeSocial, stadium), Error::UpgradeSocial_UpgradeCompleteState);
    EXPECT_EQ(player.call(UpgradeSocialComplete, stadium), kOk);
    EXPECT_EQ(player.call(UpgradeSocialComplete, stadium),
              Error::UpgradeSocialComplete_IsNotUpgradeProcessState);
    // Proceeds start with the collected stage and come to exactly its amount.
    EXPECT_EQ(withClub(facilityProceeds), first.iAddmoney);

    // Plenty of SP, so that the two refusals below cannot be for want of money.
    setSP(1'000'000);
    withClub([](Club& club) {
        // Puts the stadium at the limit for club level 1, where one more upgrade is no longer
        // allowed.
        club.set(ClubColumn::SocialStadium, club.world().tables.GetClubLevel(1).iSocialLevelLimit);
    });
    EXPECT_EQ(player.call(UpgradeSocial, stadium), kBadRequest);
    EXPECT_EQ(player.call(UpgradeSocial, {{"SocialType", 4}}), kBadRequest);
}

}  // namespace
}  // namespace ozm::local
