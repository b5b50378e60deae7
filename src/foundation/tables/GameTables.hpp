#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/Records.hpp"
#include "foundation/tables/StringTables.hpp"
#include "foundation/tables/Table.hpp"

namespace ozm {

/// The code of a country that is not known, which clubs have when their player's device names none.
inline constexpr std::string_view kUnknownCountry = "UK";

class TableSource;

/// All read-only game data. A lookup that misses gives an all-zero record. Copies share the records.
struct GameTables {
    /// The game's own tables, read once for the whole process. Any thread may use them.
    static const GameTables& shared();
    static GameTables load(const TableSource& source);

    void readStrings(const TableSource& source);
    void readEmblemsAndUniforms(const TableSource& source);

    /// The eOzmPosition of "DF", "MF" or "ST". Anything else is a goalkeeper.
    static int GetPositionID(std::string_view name);
    /// The number of the nation that has this name in the Korean column; 0 when none has.
    int GetNationID(std::string_view name) const;

    const sDataPlayer& GetPlayer(int license) const { return m_mapPlayer[license]; }
    /// The number of real players. Their base ids run from 0 without gaps.
    int GetPlayerCount() const;
    const sDataPlayerLevel& GetPlayerLevel(int level) const { return m_mapPlayerLevel[level]; }
    /// The experience that a normal or a hero card needs at a level; 0 for any other card.
    int GetPlayerLevel(int level, int cardType) const;
    const sDataPlayerSkill& GetPlayerSkill(int id) const { return m_mapPlayerSkill[id]; }
    const sDataPlayerCustume& GetPlayerCustume(int baseId) const { return m_mapPlayerCustume[baseId]; }
    const sDataTraining& GetTraingCamp(int camp) const { return m_mapTaining[camp]; }
    std::vector<sDataStarter> GetStarterSet(int set) const;
    /// The cards of the three starter decks that have this grade or a better one.
    std::vector<sDataStarter> GetStarterAceCard(int topGrade) const;

    const sDataItem& GetItem(int id) const { return m_mapItem[id]; }
    const sDataPackageItem& GetPackageItem(int id) const { return m_mapPackageItem[id]; }
    const sDataCabinet& GetCabinet(int id) const { return m_mapCabinet[id]; }
    const sDataShopItem& GetShopItem(int id) const { return m_mapShopItem[id]; }
    std::vector<sDataItem> GetShopList() const;
    const sDataVIP& GetShopVIP(int level) const { return m_mapVIP[level]; }
    std::vector<sDataVIP> GetShopVIPList() const;
    /// The highest VIP level that these points reach.
    sDataVIP GetShopVIPPoint(int points) const;

    const sDataMission& GetMission(int id) const { return m_mapMission[id]; }
    const sDataDaily& GetDaily(int day) const { return m_mapDaily[day]; }
    std::vector<sDataDaily> GetDailyList() const;

    const sDataChallenge& GetChallengeData(int area) const { return m_mapChallenge[area]; }
    sDataChallengeReward GetChallengeGroupReward(int group) const;
    const sDataAMatch_Coach& GetAMatch_Coach(int nation) const { return m_mapAMatchCoach[nation]; }

    const sDataClubLevel& GetClubLevel(int level) const { return m_mapClubLevel[level]; }
    const sDataSocial& GetSocial(int level) const { return m_mapSocial[level]; }
    const sDataEmblem& GetEmblemData(int type, int index) const;
    const sDataUniformSet& GetUniformSet(int id) const { return m_mapUniformSet[id]; }
    const sDataUniformParts& GetUniformParts(int id) const { return m_mapUniformParts[id]; }
    /// The country of a code in any case. An empty or unknown code is `kUnknownCountry`.
    sDataNationCode GetNationCode(std::string_view code) const;

    const sDataAssociationLevel& GetAssociationLevel(int level) const { return m_mapAssociationLevel[level]; }
    const sDataAssociationBuildingLevel& GetAssociationBuildingLevel(int level) const;
    const sDataAssociationBuildingBuffFund& GetAssociationBuildingBuffFund(int clubCount) const;

    StringTables strings;
    Table<std::string> m_listFilter;
    Table<sDataCabinet> m_mapCabinet;
    Table<sDataPlayer> m_mapPlayer;
    Table<sDataPlayer> m_mapRealPlayer;
    Table<sDataMission> m_mapMission;
    Table<sDataTraining> m_mapTaining;
    Table<sDataArcade> m_mapArcade;
    Table<sDataArcadeMission> m_mapArcadeMission;
    Table<sDataChallenge> m_mapChallenge;
    Table<sDataItem> m_mapItem;
    Table<sDataPackageItem> m_mapPackageItem;
    Table<sDataShopItem> m_mapShopItem;
    Table<sDataVIP> m_mapVIP;
    Table<sDataEvent_Reward> m_mapEvent;
    Table<sDataEventBingo_Reward> m_mapEventBingo;
    Table<sDataLumenLeague> m_listLumenLeague;
    Table<sDataWorldRanking> m_listWorldRanking;
    Table<sDataTournament> m_listTour;
    Table<sDataChallengeReward> m_listChallengeReward;
    Table<sDataClubLevel> m_mapClubLevel;
    Table<sDataSocial> m_mapSocial;
    Table<sDataPlayerLevel> m_mapPlayerLevel;
    Table<sDataPlayerSkill> m_mapPlayerSkill;
    Table<sDataDaily> m_mapDaily;
    Table<sDataStarter> m_mapStarter;
    Table<sDataPlayerCustume> m_mapPlayerCustume;
    Table<sDataEmblem, std::int64_t> m_mapEmblem;
    Table<sDataUniformSet> m_mapUniformSet;
    Table<sDataUniformParts> m_mapUniformParts;
    Table<sDataNationCode, std::string> m_mapNationCode;
    Table<sDataAMatch_Coach> m_mapAMatchCoach;
    Table<sDataAssociationLevel> m_mapAssociationLevel;
    Table<sDataAssociationBuildingLevel> m_mapAssociationBuildingLevel;
    Table<sDataAssociationBuildingBuffFund> m_mapAssociationBuildingBuffFund;
    /// The help pages. The game ships none.
    Table<sDataManual> m_mapManual;

private:
    /// The key of m_mapEmblem, wide enough for any pair of numbers that a row can hold.
    static constexpr std::int64_t emblemKey(int type, int index) { return std::int64_t{type} * 1000 + index; }
};

}  // namespace ozm
