/*
 * Works out from server replies and the game's tables what a player would find on offer: shop
 * goods, facility upgrades, matches and rewards. The functions keep no state between calls, so an
 * answer is only as fresh as the reply it was given.
 */
#include "harness/Offers.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/EventRules.hpp"
#include "protocol/columns/ClubColumns.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm {
namespace {

using local::Received;
using ClubColumn = eOzmMSGClubInfo;

/// The club record keeps a level, the seconds left of an upgrade and a ready flag for each facility in turn.
constexpr int kColumnsPerFacility = 3;
/// The facility screen's cap for a club level that the table lacks.
constexpr int kCapWithoutLevelRow = 100;

int facilityColumn(const Received& clubInfo, eOzmClubSocial facility, ClubColumn first) {
    // The enum and the record must list the facilities in the same order. The third facility has
    // index 2, so its value lies 6 columns after the first one's.
    const int index = toInt(facility) - toInt(eOzmClubSocial::Sponser);
    return clubInfo.integer(columnAfter(first, index * kColumnsPerFacility));
}

int facilityCap(int clubLevel) {
    const sDataClubLevel& row = OzmDataManager::inst().GetClubLevel(clubLevel);
    return row.iLevel == 0 ? kCapWithoutLevelRow : row.iSocialLevelLimit;
}

}  // namespace

bool isOnOffer(const Received& shopList, int good) {
    using enum eOzmMSGShop;
    const auto goods = shopList.rows<eOzmMSGShop>();
    const auto offer =
        std::ranges::find_if(goods, [good](const auto& row) { return row[ItemID].integer() == good; });
    if (offer == goods.end()) return false;
    const int limit = (*offer)[BuyLimitCount].integer();
    // A limit of 0 means none; with a limit of 3, a count of 3 ends the offer.
    if (limit > 0 && (*offer)[BuyCount].integer() >= limit) return false;
    for (const auto& coolDown : shopList.rows<eOzmMSGShopBuyCool>()) {
        if (coolDown[eOzmMSGShopBuyCool::BuyItemID].integer() == good)
            return coolDown[eOzmMSGShopBuyCool::BuyCool].integer() == 0;
    }
    // A good without a cool-down row has nothing to wait for.
    return true;
}

FacilityButtons facilityButtons(const Received& clubInfo, eOzmClubSocial facility) {
    const int level = facilityColumn(clubInfo, facility, ClubColumn::SocialSponser);
    const bool isRunning = facilityColumn(clubInfo, facility, ClubColumn::SocialSponserCool) > 0;
    const bool isReady = facilityColumn(clubInfo, facility, ClubColumn::SocialSponserSuccess) == 1;
    // While seconds are left, both buttons stay off, even if the ready flag is set.
    const bool isIdle = !isRunning && !isReady;
    // The price is that of the next level: at level 4, the row for level 5 counts.
    const int price = OzmDataManager::inst().GetSocial(level + 1).iCommission;
    return {.collect = !isRunning && isReady,
            .upgrade = isIdle && level < facilityCap(clubInfo.integer(ClubColumn::Level)) &&
                       clubInfo.integer(ClubColumn::SP) >= price};
}

bool hasMatchPointsFor(const Received& clubInfo, int matchPoints) {
    return clubInfo.integer(ClubColumn::MatchPoint) >= matchPoints;
}

bool holdsADrink(const Received& clubInfo) {
    return clubInfo.integer(ClubColumn::MatchPointCount) > 0;
}

int firstClaimableDaily(const Received& dailyList) {
    using enum eOzmMSGMissionDaily;
    for (const auto& row : dailyList.rows<eOzmMSGMissionDaily>()) {
        const sDataMission& mission = OzmDataManager::inst().GetMission(row[ID].integer());
        // A mission whose row has the ID 0 is passed over, as 0 stands for "none" in the result.
        if (row[Complete].integer() == 0 && mission.iID != 0 && row[Count].integer() >= mission.iCount)
            return mission.iID;
    }
    return 0;
}

std::vector<int> claimableAchievements(const Received& chains) {
    using enum eOzmMSGMission;
    const GameTables& tables = OzmDataManager::inst();
    std::vector<int> claimable;
    for (const auto& chain : chains.rows<eOzmMSGMission>()) {
        const int last = chain[MaxID].integer();
        const int collected = chain[CompleteID].integer();
        // IDs in a chain run without gaps up to `last`, and the walk stops at the first unmet one.
        // With 102 collected, a count of 50, and needs of 30 for 103 and 60 for 104, only 103 is
        // added.
        for (int next = collected == 0 ? chainStart(last) : collected + 1;
             next <= last && tables.m_mapMission.contains(next) &&
             chain[Count].integer() >= tables.GetMission(next).iCount;
             ++next)
            claimable.push_back(next);
    }
    return claimable;
}

std::vector<int> claimableArcadeMissions(const Received& missions, int tab) {
    using enum eOzmMSGArcadeMission;
    // The reply must hold at least one row; the first is the stage that is read.
    const auto stage = missions.rows<eOzmMSGArcadeMission>().at(0);
    std::vector<int> claimable;
    for (int index = 0; index < ArcadeRules::missionCount(tab); ++index) {
        // Clear and Complete columns alternate, so the pair at index 2 lies 4 columns after the
        // first pair. The result holds these indices from 0, not mission IDs.
        if (stage[columnAfter(Clear0, 2 * index)].integer() == 1 &&
            stage[columnAfter(Complete0, 2 * index)].integer() != 1)
            claimable.push_back(index);
    }
    return claimable;
}

}  // namespace ozm
