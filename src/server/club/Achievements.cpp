/*
 * Works out which numbered achievements a club and its cards have reached. The club's columns are
 * compared with the ladders of thresholds, the cards with fixed conditions. Both overloads compute
 * the full result afresh and remember nothing, so the caller has to sort out what is new.
 */
#include "server/club/Achievements.hpp"

#include <algorithm>
#include <span>

#include "foundation/rules/Constants.hpp"

namespace ozm {
namespace {

enum CardAchievement {
    kTopCaptain = 0,
    kBornTopCard = 5,
    kTopEquipment = 6,
    kRaisedTopCard = 7,
    kVeteranCard = 8
};

/// Each threshold of a column is one achievement; they are numbered on from `first`.
struct Ladder {
    eOzmMSGClubInfo column;
    int first;
    // A view of constants in OzmGlobal; a single constant is passed as its address with length 1,
    // so that one loop serves both kinds.
    std::span<const int> thresholds;
};

// A ladder takes up as many numbers as it has thresholds. The match-count list starts at 27, 36
// and 45, so a tenth threshold in it would run into the next ladder.
constexpr Ladder kLadders[] = {
    {eOzmMSGClubInfo::SocialSponser, 13, {&OzmGlobal::googleAchivementSocial1, 1}},
    {eOzmMSGClubInfo::SocialStadium, 14, {&OzmGlobal::googleAchivementSocial2, 1}},
    {eOzmMSGClubInfo::SocialStaff, 15, {&OzmGlobal::googleAchivementSocial3, 1}},
    {eOzmMSGClubInfo::Level, 21, OzmGlobal::googleAchivementClubLv},
    {eOzmMSGClubInfo::AchieveAcrade, 27, OzmGlobal::googleAchivementMatchCnt},
    {eOzmMSGClubInfo::AchieveLeague, 36, OzmGlobal::googleAchivementMatchCnt},
    {eOzmMSGClubInfo::AchieveFriendly, 45, OzmGlobal::googleAchivementMatchCnt},
    {eOzmMSGClubInfo::Tournament512WinCount, 54, OzmGlobal::googleAchivementTourWin},
    {eOzmMSGClubInfo::Tournament1024WinCount, 60, OzmGlobal::googleAchivementTourWin},
    {eOzmMSGClubInfo::AchieveTP, 66, OzmGlobal::googleAchivementTP},
    {eOzmMSGClubInfo::AchieveTraining, 72, OzmGlobal::googleAchivementTraining},
    {eOzmMSGClubInfo::AchieveLeaguePoint, 79, OzmGlobal::googleAchivemenLeaguePoint},
};

}  // namespace

std::vector<int> achievementsOf(const CClubInfo& club) {
    std::vector<int> reached;
    for (const Ladder& ladder : kLadders) {
        int achievement = ladder.first;
        for (const int threshold : ladder.thresholds) {
            if (club.integer(ladder.column) >= threshold) reached.push_back(achievement);
            // Counts on after a miss too, which keeps numbers tied to positions: from 21, the
            // second threshold is 22 whether or not the first was reached.
            ++achievement;
        }
    }
    return reached;
}

// A number is added for each card that earns it, so the result can hold duplicates.
std::vector<int> achievementsOf(const CPlayerList& cards, int captainID) {
    using enum eOzmMSGPlayer;
    std::vector<int> reached;
    for (const CPlayer& card : cards) {
        const int grade = card.integer(Grade);
        const int license = card.integer(License);
        if (grade >= OzmGlobal::googleAchivementCardGetS) {
            // A captainID of zero or less means no captain and matches no card.
            if (captainID > 0 && card.integer(ID) == captainID) reached.push_back(kTopCaptain);
            // The license divided by iGradeRemainder is compared with the present grade: equal
            // means the card began at it, otherwise it was raised. A zero license earns neither.
            if (license != 0)
                reached.push_back(license / OzmGlobal::iGradeRemainder == grade ? kBornTopCard
                                                                                : kRaisedTopCard);
        }
        if (card.integer(Level) >= OzmGlobal::googleAchivementPlayerLevel) reached.push_back(kVeteranCard);

        const int bestEquipment =
            std::max({card.integer(Equip1Grade), card.integer(Equip2Grade), card.integer(Equip3Grade)});
        if (bestEquipment >= OzmGlobal::googleAchivementEquipGetS) reached.push_back(kTopEquipment);
    }
    return reached;
}

}  // namespace ozm
