#pragma once

#include <array>
#include <string_view>

/// The game's fixed numbers. The client shows prices and refuses early by them; the server enforces them.
/// Each folder adds its own global operations to this namespace.
namespace ozm::OzmGlobal {

// Talking to the server.
inline constexpr int iDBErrorMessage = -1000000;
inline constexpr float fNetworkWait = 6.0f;  ///< Seconds of silence before a request is sent again.

// Cards. A licence is grade * iGradeRemainder + base player id.
inline constexpr int iGradeRemainder = 10000;
inline constexpr int iEmptyPlayerID = 100000;  ///< The id of a card that exists only for display.
inline constexpr int iMaxPlayerGrade = 6;
inline constexpr int iMaxPlayerLevel = 301;
inline constexpr int iLimitAbiliy = 300;
inline constexpr int m_changeSkillGP = 10;
inline constexpr int m_changeTrainingGP = 30;
inline constexpr int m_removeReturnHP = 50;

/// A value for each card grade. Grade 0 is never a real card.
using ByGrade = std::array<int, iMaxPlayerGrade + 1>;

inline constexpr std::array<std::string_view, 7> m_szGradeName{"0", "D", "C", "B", "A", "S", "SS"};
/// Grade experience needed for the next grade; 0 where there is none.
inline constexpr ByGrade m_gradeExp{0, 500, 1500, 3000, 5000, 20000, 0};
/// Grade experience that a material card gives at level 1.
inline constexpr ByGrade m_addupExp{0, 10, 20, 30, 40, 50, 100};
/// The price of a grade-up for each level of each material card.
inline constexpr ByGrade m_addSP{0, 100, 200, 300, 400, 500, 600};
inline constexpr ByGrade m_combineSP{0, 500, 1000, 3000, 5000, 10000, 50000};
inline constexpr ByGrade m_enhanceSP{0, 10000, 20000, 30000, 40000, 50000, 200000};
inline constexpr ByGrade m_playerSellSP{0, 1000, 10000, 20000, 100000, 200000, 300000};
inline constexpr ByGrade m_transferExp{0, 100, 200, 300, 500, 1000, 1500};
inline constexpr ByGrade m_transferSP{0, 1000, 2000, 3000, 5000, 10000, 30000};
inline constexpr ByGrade m_socketEnchanceMAX{0, 1, 1, 2, 2, 5, 5};
/// A card can be enhanced while its enhancement level is below this.
inline constexpr ByGrade m_iLimitHeroReinforce{0, 10, 20, 30, 40, 50, 180};
inline constexpr ByGrade m_heroUpgradeSP{0, 0, 0, 0, 500000, 1000000, 0};
inline constexpr std::array m_heroUpgradeEnhanceCount{20, 25, 30, 35, 40, 45, 50};
/// By the socket level being reached.
inline constexpr std::array m_socketEnchanceSP{0, 30000, 70000, 100000, 150000, 200000, 0};

/// By [grade - 1][closed slots of the exchange board].
inline constexpr std::array<std::array<int, 8>, iMaxPlayerGrade> m_exchangeGP{{
    {5, 4, 3, 2, 1, 1, 1, 1},
    {10, 8, 7, 6, 5, 5, 5, 5},
    {50, 35, 25, 15, 10, 10, 10, 10},
    {100, 85, 70, 60, 50, 50, 50, 50},
    {150, 130, 120, 110, 100, 100, 100, 100},
    {300, 250, 230, 210, 200, 200, 200, 200},
}};

/// Growth for each level, by [card type - 1][eOzmPosition][eStat].
inline constexpr std::array<std::array<std::array<float, 8>, 4>, 2> m_playerlevelupstats{{
    {{
        {1, 0, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 0},
        {1, 1, 1, 1, 1, 1, 1, 0},
        {1, 1, 1, 1, 1, 1, 1, 0},
    }},
    {{
        {1.5, 0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5},
        {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 0},
        {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 0},
        {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 0},
    }},
}};

/// Hour bands of a training's remaining time, and the price of finishing at once in each.
inline constexpr std::array m_trainingImmediateTime{1, 2, 3, 4, 6, 8, 12, 16, 20, 24};
inline constexpr std::array m_trainingImmediateGP{6, 9, 14, 19, 24, 29, 34, 39, 44, 49};

// Equipment.
inline constexpr int iEmptyCabinetID = 200000;  ///< The id of an item that exists only for display.
inline constexpr int iMaxEquipGrade = 5;
inline constexpr int iMaxEquipLevel = 10;
inline constexpr int boastLvEquipUpgrade = 10;  ///< From this level an upgrade is announced in the chat.

/// By the level being reached.
inline constexpr std::array m_cabinetUpgradeSP{0,      3000,   5000,   10000,  30000,  50000,
                                               100000, 150000, 170000, 200000, 250000, 0};
/// By equipment grade.
inline constexpr std::array m_itemCombineSP{0, 1000, 2000, 5000, 10000, 30000};
inline constexpr std::array m_cabinetSellSP{0, 1000, 5000, 10000, 50000, 200000};

/// Ability points by [eOzmCabinetType][grade].
inline constexpr std::array<std::array<int, 7>, 4> m_itemGradeStats{{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 7, 12, 18},
    {0, 2, 3, 4, 8, 13, 19},
    {0, 3, 4, 5, 9, 14, 20},
}};
/// Ability points by [eOzmCabinetType][level].
inline constexpr std::array<std::array<int, iMaxEquipLevel + 1>, 4> m_itemLevelStats{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 4, 8, 10, 12, 14, 16, 18},
    {0, 1, 2, 3, 4, 12, 14, 16, 18, 20, 22},
    {0, 1, 2, 3, 4, 16, 18, 20, 22, 24, 26},
}};

// The squad.
inline constexpr int iFieldPlayer = 11;
inline constexpr int iCandidatePlayer = 7;
inline constexpr int iSquadPlayer = iFieldPlayer + iCandidatePlayer;
inline constexpr int iPlayerAll = 2 * iSquadPlayer;
inline constexpr int m_squadMaxCnt = 10;  ///< Presets that a club can keep.

// Competitions. The limits are club levels.
inline constexpr int limitLvWorldRanking = 5;
/// From this level a club is placed in a league group on its next visit.
inline constexpr int limitLvLumenLeague = 3;
inline constexpr int LimitLvChallenger = 30;
/// By difficulty tab.
inline constexpr std::array m_arcadeDifficultyReward{30, 40, 50, 100, 200, 300, 400};
/// The best rank of each reward band, worst band first.
inline constexpr std::array m_lumenleaguerankReward{7, 4, 3, 2, 1};
inline constexpr std::array m_worldrankingReward{101, 71, 51, 41, 31, 21, 11, 6, 5, 4, 3, 2, 1};
/// The worst rank of each reward band, best band first.
inline constexpr std::array m_challengeGroupReward{1, 2, 3, 5, 10, 20, 1000000};
inline constexpr std::array m_challengeOverallReward{1, 2, 3, 10, 30, 50, 100, 1000000};
/// The club levels at which one group of challenge areas ends and the next begins.
inline constexpr std::array m_challengeGroupLvLimit{30, 46, 56, 66, 100};
/// The entry fee by eOzmTournamentType.
inline constexpr std::array m_tournamentSP{2000, 5000};

// The club, the shop and events.
inline constexpr int iMaxSocialLevel = 120;
inline constexpr int iShopVIPMax = 1100000;
inline constexpr int iShopVIPLevelMax = 25;
inline constexpr int iShopHonorTab = 6;
/// For one piece, for several, and for exactly ten.
inline constexpr std::array m_shopDiscount{0.0f, 0.2f, 0.4f};

/// The cells of the rows, columns and diagonals of the bingo board.
inline constexpr std::array<std::array<int, 5>, 12> m_bingoLineComplete{{
    {0, 1, 2, 3, 4},
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {0, 6, 12, 18, 24},
    {4, 8, 12, 16, 20},
}};

// Chat and friends.
inline constexpr int limitLvWorldChatting = 3;
inline constexpr int chattingLineMax = 100;
inline constexpr int reportMannerPointMin = 10;
inline constexpr int friendBaseCountMax = 30;
/// Each of these club levels after the first makes room for one more friend.
inline constexpr std::array m_friendAddCountClubLevel{1,  5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                                      55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

// Associations.
inline constexpr int associationMemberMin = 10;
inline constexpr int associationJoinLevel = 20;
inline constexpr int associationFoundLevel = 30;
inline constexpr int associationNameChangeCost = 100;
inline constexpr int assosiationBuffMaxCount = 5;
inline constexpr int associationBuffUpgradeMaxLevel = 60;
/// The effect of one level, by eOzmAssociationBuilding - 1.
inline constexpr std::array m_assosiationUpgrade{0.5f, 1.0f, 1000.0f, 10.0f, 1.0f};

// What each achievement asks for.
inline constexpr int googleAchivementCardGetS = 5;
inline constexpr int googleAchivementPlayerLevel = 50;
inline constexpr int googleAchivementEquipGetS = 5;
inline constexpr int googleAchivementSocial1 = 3;
inline constexpr int googleAchivementSocial2 = 5;
inline constexpr int googleAchivementSocial3 = 7;
inline constexpr int googleAchivementFriend = 30;
inline constexpr std::array googleAchivementClubLv{5, 10, 20, 30, 40, 50};
inline constexpr std::array googleAchivementMatchCnt{1, 5, 30, 100, 300, 1000, 3000, 6000, 10000};
inline constexpr std::array googleAchivementTourWin{1, 3, 10, 30, 60, 100};
inline constexpr std::array googleAchivementTP{100, 500, 1000, 5000, 50000, 100000};
inline constexpr std::array googleAchivementTraining{1, 5, 10, 30, 100, 300, 1000};
inline constexpr std::array googleAchivemenLeaguePoint{100, 300, 1000, 3000, 10000, 30000, 60000, 100000};

}  // namespace ozm::OzmGlobal
