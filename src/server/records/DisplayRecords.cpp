// Records that the client makes itself, to show a card or equipment that no reply has brought.

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/Constants.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"

namespace ozm {
namespace {

constexpr int kDisplayEquipmentID = 200000;
// Gives a built card its level ceiling: grade 3 makes a MaxLevel of 30.
constexpr int kLevelsPerGrade = 10;

/// Every number is 0, and no personal instructions are set.
CPlayer zeroedCard() {
    // The constructor that takes values marks the record dirty, and assigning this card to *this
    // carries the flag over, so a card that either builder below fills ends up dirty.
    CPlayer card(std::vector<std::string>(columnCount<eOzmMSGPlayer>, "0"));
    card.set(eOzmMSGPlayer::PrivateTactics, "");
    return card;
}

}  // namespace

// Replaces the whole card, so columns that a ranking row does not bring, such as MaxLevel and
// Attack, read 0 afterwards.
void CPlayer::SetRecordPlayer(const CRecordPlayer& player) {
    using enum eOzmMSGPlayer;
    // In the order of eOzmMSGRecordPlayer.
    constexpr eOzmMSGPlayer kColumns[] = {ID,
                                          ClubID,
                                          ClubName,
                                          License,
                                          CardType,
                                          Grade,
                                          Name,
                                          Level,
                                          Enhance,
                                          Formation,
                                          Position,
                                          LumenLeagueSeasonMatch,
                                          LumenLeagueSeasonGoal,
                                          LumenLeagueSeasonAssist,
                                          WorldRankingSeasonMatch,
                                          WorldRankingSeasonGoal,
                                          WorldRankingSeasonAssist};
    // Stops the build when the ranking columns grow or shrink without this table. It checks the
    // count alone: two swapped entries would still compile and put texts into the wrong columns.
    static_assert(std::size(kColumns) == columnCount<eOzmMSGRecordPlayer>);

    *this = zeroedCard();
    // The index is both the place in kColumns and the number of the ranking column: at 3, the
    // ranking row's fourth text goes to License. Texts are copied without parsing.
    for (int i = 0; i < std::ssize(kColumns); ++i)
        set(kColumns[i], player.text(static_cast<eOzmMSGRecordPlayer>(i)));
}

void CPlayer::SetPlayerData(int clubID, const std::string& clubName, const std::string& name, int license,
                            int grade, int cardType) {
    using enum eOzmMSGPlayer;
    const sDataPlayer player = OzmDataManager::inst().GetPlayer(license);
    // Must come before the reset below, which would wipe the record. An iID of 0 stands for a
    // missing table row.
    if (player.iID == 0) return;

    *this = zeroedCard();
    set(ID, OzmGlobal::iEmptyPlayerID);
    set(ClubID, clubID);
    set(ClubName, clubName);
    set(License, player.iID);
    set(CardType, cardType);
    set(Grade, grade);
    set(Name, name);
    set(Level, 1);
    set(MaxLevel, grade * kLevelsPerGrade);
    set(Formation, static_cast<int>(eOzmFormation::Reserve));
    set(Retire, player.iRetire);
    set(Nation, player.iNation);
    set(No, player.iNo);
    set(Height, player.iHeight);
    set(Weight, player.iWeight);
    set(Age, player.iAge);
    set(Position, player.iPosition);
    set(Attack, player.iAttack);
    set(Defense, player.iDefense);
    set(Dribble, player.iDribble);
    set(Pass, player.iPass);
    set(Strength, player.iStr);
    set(Technique, player.iTech);
    set(Teamwork, player.iTeam);
    set(Goalkeeper, player.iGoalKeeper);
}

// Does not reset the record as the card builders do: columns outside these six keep their values,
// and the dirty flag is not raised.
void CCabinet::SetCabinetData(int type, int wearType, int posType, int grade) {
    using enum eOzmMSGCabinet;
    set(ID, kDisplayEquipmentID);
    set(Type, type);
    set(WearType, wearType);
    set(PosType, posType);
    set(Grade, grade);
    set(Level, 0);
}

}  // namespace ozm
