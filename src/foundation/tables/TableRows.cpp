// Which file fills which table, and which column fills which field.

#include <unordered_map>

#include "foundation/rules/Enums.hpp"
#include "foundation/tables/GameTables.hpp"
#include "foundation/tables/TableSource.hpp"

namespace ozm {
namespace {

/// A column that the game does not read, such as a designer's note.
constexpr struct Skipped {
} skip;

/// Hands out the cells of a row from left to right.
class Cells {
public:
    // The conversion is implicit, so a function that takes Cells can be called with a row
    // directly, and starts at column 0 each time. The row is held by reference and must outlive
    // this object.
    Cells(const OzmCSV& row) : m_row(row) {}

    // The comma fold runs from left to right, so the order of the arguments is the order of the
    // columns. A field left out shifts the later ones by a column; skip keeps the place of a
    // column that has no field. Successive calls go on where the last one stopped.
    template <class... Fields>
    void read(Fields&... fields) {
        (take(fields), ...);
    }

private:
    void take(Skipped) { ++m_column; }
    // A cell that is missing or no number becomes 0; only the leading key cells are checked, by
    // TableSource::read before the record is built.
    void take(int& number) { number = m_row.GetFieldToInt(m_column++); }
    void take(std::string& text) { text = m_row.GetField(m_column++); }

    void take(sDataAbilities& r) {
        read(r.iAttack, r.iDefense, r.iDribble, r.iPass, r.iStr, r.iTech, r.iTeam, r.iGoalKeeper);
    }

    // Takes Count neighbouring columns, one for each element, so resizing an array in Records.hpp
    // also moves the columns behind it.
    template <class Field, std::size_t Count>
    void take(std::array<Field, Count>& fields) {
        for (Field& field : fields) take(field);
    }

    const OzmCSV& m_row;
    int m_column = 0;
};

sDataAbilities& abilitiesOf(sDataAbilities& record) {
    return record;
}

void fill(Cells cells, std::string& word) {
    cells.read(word);
}

// The ten language cells follow in eDataString order, so KOR is column 2 and ENG column 3. A row
// of the name table ends after column 3, and its other cells read as empty.
void fill(Cells cells, sDataString& r) {
    cells.read(r.szCategory, r.szKey, r.szString);
}

void fill(Cells cells, sDataPlayerLevel& r) {
    cells.read(r.iLevel, r.iNeedExp, r.iNeedHeroExp);
}

void fill(Cells cells, sDataPlayerSkill& r) {
    cells.read(r.iID, r.szName, abilitiesOf(r));
}

void fill(Cells cells, sDataPlayerCustume& r) {
    cells.read(r.iID, skip, r.iHairType, r.iHairColorCode, r.iSkinColorCode);
}

void fill(Cells cells, sDataStarter& r) {
    cells.read(r.iID, r.iSet, r.iLicense, r.szName, r.iPosition, r.iFormation);
}

void fill(Cells cells, sDataTraining& r) {
    cells.read(r.iID, r.iNation, r.iAdven, r.iPanal, r.iPerid, r.iPrice);
}

// Nineteen columns over three calls: the price is column 10, and G1 to G6 are columns 13 to 18.
void fill(Cells cells, sDataItem& r) {
    cells.read(r.iID, skip, r.iType, r.szKeyType, r.szKeyName, r.szKeyDes1, r.szKeyDes2);
    cells.read(r.nShopCategory, r.nShopIndex, r.szKeyPay, r.iPrice, r.iDailyLimit, r.iCoolSeconds);
    cells.read(r.G1, r.G2, r.G3, r.G4, r.G5, r.G6);
}

void fill(Cells cells, sDataPackageItem& r) {
    cells.read(r.iID, r.iBuyLimitCount, r.iItem1, r.iCount1, r.iItem2, r.iCount2, r.iItem3, r.iCount3);
    cells.read(r.iItem4, r.iCount4, r.iItem5, r.iCount5);
}

void fill(Cells cells, sDataShopItem& r) {
    cells.read(r.iID, skip, r.szPrefab);
}

// Columns 2 and 5 to 11 are passed over, so the abilities lie in columns 12 to 19.
void fill(Cells cells, sDataCabinet& r) {
    cells.read(r.iID, r.iType, skip, r.iWearType, r.iPosType);
    cells.read(skip, skip, skip, skip, skip, skip, skip, abilitiesOf(r));
}

void fill(Cells cells, sDataVIP& r) {
    cells.read(r.iLevel, r.iNeedGP, r.szKeyBenefit1, r.szKeyBenefit1_Type, r.szKeyBenefit2);
}

void fill(Cells cells, sDataMission& r) {
    cells.read(r.iID, r.szIconName, r.iReward, r.iRewardCount, r.iCount, r.szDesc1, r.szDesc2);
}

void fill(Cells cells, sDataEvent_Reward& r) {
    cells.read(r.iIndex, r.szRank, r.szKeyBenefit1, r.iKeyBenefit1, r.szKeyBenefit2);
}

void fill(Cells cells, sDataEventBingo_Reward& r) {
    cells.read(r.iIndex, r.szDesc, r.szType, r.szStringKey1, r.szStringKey2, r.iCount);
}

void fill(Cells cells, sDataDaily& r) {
    cells.read(r.iID, r.iReward, r.iCount);
}

void fill(Cells cells, sDataArcade& r) {
    cells.read(r.iID, r.szTeamName, r.iLevel, r.SeedFormation, r.SeedPlayer);
}

void fill(Cells cells, sDataArcadeMission& r) {
    cells.read(r.iID, r.iWin, r.iScore, r.iPossetion, r.iShooting, r.iPassSuccessRate);
    cells.read(r.iReward, r.iRewardCount);
}

void fill(Cells cells, sDataChallenge& r) {
    cells.read(r.iID, r.iNation, r.iLevel);
}

// After the league name come five groups of three cells, so group 0 is columns 1 to 3 and group 4
// is columns 13 to 15. The cells alternate within a group, so the three arrays cannot be read one
// after another.
void fill(Cells cells, sDataLumenLeague& r) {
    cells.read(r.szKeyLeagueName);
    for (std::size_t group = 0; group < r.szRankName.size(); ++group) {
        cells.read(r.szRankName[group], r.szKeyRewardGP[group], r.szKeyRewardSP[group]);
    }
}

void fill(Cells cells, sDataWorldRanking& r) {
    cells.read(r.iRank, r.szTitle, r.szKeyRewardGP, r.szKeyRewardSP);
}

void fill(Cells cells, sDataTournament& r) {
    cells.read(r.iType, r.iRank, r.szRank, r.szKeyRewardItem, r.szKeyRewardCount, r.szKeyRewardSP);
}

// The same layout with seven groups behind two leading cells: group 6 starts at column 2 + 6 * 3 =
// 20.
void fill(Cells cells, sDataChallengeReward& r) {
    cells.read(r.iGroup, r.szKeyGroupName);
    for (std::size_t group = 0; group < r.szRankName.size(); ++group) {
        cells.read(r.szRankName[group], r.szKeyReward1[group], r.szKeyReward2[group]);
    }
}

void fill(Cells cells, sDataClubLevel& r) {
    cells.read(r.iLevel, r.iStamina, r.iCondiCooltime, skip, r.iEXP, r.iSocialLevelLimit);
}

void fill(Cells cells, sDataSocial& r) {
    cells.read(r.iLevel, r.iAddmoney, r.iCommission, r.iSecond);
}

void fill(Cells cells, sDataEmblem& r) {
    cells.read(r.iType, r.iIndex, r.szSpriteName, r.iParam, r.szReleaseTitle, r.szScript);
}

void fill(Cells cells, sDataUniformSet& r) {
    cells.read(r.iIndex, r.iType, r.iPartsIndex, r.szReleaseTitle, r.szScript);
    cells.read(r.szSubTitle, r.szSubScript, r.szDebugDesc);
}

void fill(Cells cells, sDataUniformParts& r) {
    cells.read(r.iIndex, r.szSpriteName, r.iMaterialIndex, r.iColorIndex, r.szDebugDesc);
}

void fill(Cells cells, sDataNationCode& r) {
    cells.read(r.szCode, r.szName);
}

void fill(Cells cells, sDataAssociationLevel& r) {
    cells.read(r.iLevel, r.iLevelUpContribution, r.iLimitMember);
}

void fill(Cells cells, sDataAssociationBuildingLevel& r) {
    cells.read(r.iLevel, r.iParam);
}

void fill(Cells cells, sDataAssociationBuildingBuffFund& r) {
    cells.read(r.iClubCount, r.iParam);
}

// Bridges a row to the fill() of its record type. An overload has to be declared above this
// template: argument-dependent lookup at instantiation does not see into the unnamed namespace.
template <class Record>
Record readRow(const OzmCSV& row) {
    Record record;
    fill(row, record);
    return record;
}

/// Reads a table whose first column is its key.
template <class Record>
Table<Record> keyed(const TableSource& source, std::string_view name, int Record::*key) {
    // Record follows from the member pointer. One number column is checked by default, the first,
    // so the key field must be the one that fill() reads first.
    return source.read<Record>(name, readRow<Record>, key);
}

// The record type has to be named in the call, as no argument reveals it.
template <class Record>
Table<Record> listed(const TableSource& source, std::string_view name) {
    return source.readList<Record>(name, readRow<Record>);
}

Table<sDataString, std::string> readTexts(const TableSource& source, std::string_view name) {
    // Nothing separates the parts, so "ab" + "c" and "a" + "bc" are one key, and the later row
    // would be reported and dropped.
    const auto joinedKey = [](const sDataString& text) { return text.szCategory + text.szKey; };
    return source.read<sDataString, std::string>(name, readRow<sDataString>, joinedKey, 0);
}

// Builds the record by hand, because the nation and position cells are words that have to be
// turned into numbers.
Table<sDataPlayer> readPlayers(const TableSource& source, const GameTables& tables) {
    std::unordered_map<std::string, int> nations;  // Thousands of rows share a few dozen nations.
    const auto readPlayer = [&](Cells cells) {
        sDataPlayer r;
        std::string nation;
        std::string position;
        cells.read(r.iID, r.szName, r.iRetire, nation, r.iNo, r.iHeight, r.iWeight, r.iAge, position);
        cells.read(abilitiesOf(r), r.iType, r.iLevel, r.iCollectionRewardID, r.iCollectionRewardCount);
        // The test is for the entry, not for its number, so a nation is looked up once whatever
        // the result is.
        if (!nations.contains(nation)) nations[nation] = tables.GetNationID(nation);
        r.iNation = nations[nation];
        r.iPosition = GameTables::GetPositionID(position);
        return r;
    };
    return source.read<sDataPlayer>("Player", readPlayer, &sDataPlayer::iID);
}

// Copies the Normal cards into a table of their own, in file order. Keys stay unique because the
// source table has already dropped repeated ones.
Table<sDataPlayer> realPlayersOf(const Table<sDataPlayer>& players) {
    Table<sDataPlayer>::Content real;
    for (const sDataPlayer& player : players) {
        if (player.iType != toInt(eOzmCardType::Normal)) continue;
        // Taken before push_back, size() is the row that the player is about to get: the third
        // Normal card gets 2, wherever it stood in the full table.
        real.rowOfKey[player.iID] = real.rows.size();
        real.rows.push_back(player);
    }
    return Table<sDataPlayer>(std::move(real));
}

// The key is computed from the nation's name, which is why the check for a leading number is off.
// Two rows whose names give the same nation number clash, and the later one is left out.
Table<sDataAMatch_Coach> readCoaches(const TableSource& source, const GameTables& tables) {
    const auto readCoach = [&](Cells cells) {
        sDataAMatch_Coach r;
        std::string nation;
        cells.read(nation, r.szName, r.iGrade, r.iFMT, r.iTacticsAtt, r.iTacticsDef, r.iUniformSet,
                   r.iPlayer);
        r.iNation = tables.GetNationID(nation);
        return r;
    };
    return source.read<sDataAMatch_Coach>("AMatch_Coach", readCoach, &sDataAMatch_Coach::iNation, 0);
}

void readCardTables(const TableSource& source, GameTables& t) {
    t.m_mapPlayer = readPlayers(source, t);
    // Needs m_mapPlayer as filled by the line above.
    t.m_mapRealPlayer = realPlayersOf(t.m_mapPlayer);
    t.m_mapPlayerLevel = keyed(source, "PlayerLevel", &sDataPlayerLevel::iLevel);
    t.m_mapPlayerSkill = keyed(source, "PlayerSkill", &sDataPlayerSkill::iID);
    t.m_mapPlayerCustume = keyed(source, "PlayerCostume", &sDataPlayerCustume::iID);
    t.m_mapStarter = keyed(source, "StarterDeck", &sDataStarter::iID);
    t.m_mapTaining = keyed(source, "Training", &sDataTraining::iID);
    t.m_mapCabinet = keyed(source, "Cabinet", &sDataCabinet::iID);
}

void readShopAndEventTables(const TableSource& source, GameTables& t) {
    t.m_mapItem = keyed(source, "Item", &sDataItem::iID);
    t.m_mapPackageItem = keyed(source, "PackageItem", &sDataPackageItem::iID);
    t.m_mapShopItem = keyed(source, "ShopItem", &sDataShopItem::iID);
    t.m_mapVIP = keyed(source, "Reward_VIP", &sDataVIP::iLevel);
    t.m_mapMission = keyed(source, "Mission", &sDataMission::iID);
    t.m_mapEvent = keyed(source, "Reward_Event", &sDataEvent_Reward::iIndex);
    // Keyed by row number, so [0] is the first row, whatever its iIndex says.
    t.m_mapEventBingo = listed<sDataEventBingo_Reward>(source, "Reward_Event_Bingo");
    t.m_mapDaily = keyed(source, "Reward_Daily", &sDataDaily::iID);
}

void readCompetitionTables(const TableSource& source, GameTables& t) {
    t.m_mapArcade = keyed(source, "Arcade", &sDataArcade::iID);
    t.m_mapArcadeMission = keyed(source, "ArcadeMission", &sDataArcadeMission::iID);
    t.m_mapChallenge = keyed(source, "Infinity", &sDataChallenge::iID);
    t.m_mapAMatchCoach = readCoaches(source, t);
    t.m_listLumenLeague = listed<sDataLumenLeague>(source, "Reward_LumenLeague");
    t.m_listWorldRanking = listed<sDataWorldRanking>(source, "Reward_WorldRanking");
    t.m_listTour = listed<sDataTournament>(source, "Reward_Tournament");
    t.m_listChallengeReward = listed<sDataChallengeReward>(source, "Reward_Infinity");
}

void readClubTables(const TableSource& source, GameTables& t) {
    t.m_listFilter = listed<std::string>(source, "ChatFilter");
    t.m_mapClubLevel = keyed(source, "ClubLevel", &sDataClubLevel::iLevel);
    t.m_mapSocial = keyed(source, "Social", &sDataSocial::iLevel);
    // keyed() takes int keys only, so this table with its text key calls read() directly and turns
    // off the number check.
    t.m_mapNationCode = source.read<sDataNationCode, std::string>("NationCode", readRow<sDataNationCode>,
                                                                  &sDataNationCode::szCode, 0);
    t.m_mapAssociationLevel = keyed(source, "AssociationLevel", &sDataAssociationLevel::iLevel);
    t.m_mapAssociationBuildingLevel =
        keyed(source, "AssociationBuildingLevel", &sDataAssociationBuildingLevel::iLevel);
    t.m_mapAssociationBuildingBuffFund =
        keyed(source, "AssociationBuildingBuffFund", &sDataAssociationBuildingBuffFund::iClubCount);
}

}  // namespace

// Goes on when a file is missing: its table stays empty, and the log holds the error.
GameTables GameTables::load(const TableSource& source) {
    GameTables tables;
    tables.readStrings(source);  // First, because players and coaches name their nations by text.
    readCardTables(source, tables);
    readShopAndEventTables(source, tables);
    readCompetitionTables(source, tables);
    readClubTables(source, tables);
    tables.readEmblemsAndUniforms(source);
    return tables;
}

void GameTables::readStrings(const TableSource& source) {
    strings.m_mapString = readTexts(source, "String_TQRX");
    strings.m_mapString_Name = readTexts(source, "String_Name");
}

void GameTables::readEmblemsAndUniforms(const TableSource& source) {
    const auto keyOf = [](const sDataEmblem& part) { return emblemKey(part.iType, part.iIndex); };
    // The key combines the first two cells, so both are checked as numbers. With the default of 1,
    // a faulty iIndex would count as 0.
    m_mapEmblem = source.read<sDataEmblem, std::int64_t>("Emblem", readRow<sDataEmblem>, keyOf, 2);
    m_mapUniformSet = keyed(source, "UniformSet", &sDataUniformSet::iIndex);
    m_mapUniformParts = keyed(source, "UniformParts", &sDataUniformParts::iIndex);
}

}  // namespace ozm
