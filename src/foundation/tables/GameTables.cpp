/*
 * Answers lookups and filtered lists from the game tables, which shared() loads on first use and
 * keeps. Single records are mostly handed out by reference into a table, while lists and results
 * with a fallback are returned as copies. Several answers depend on how the rows are ordered or
 * how their keys are composed.
 */
#include "foundation/tables/GameTables.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Enums.hpp"
#include "foundation/tables/TableSource.hpp"

namespace ozm {
namespace {

// The rows are copied in table order, which GetShopVIPPoint needs.
template <class Record>
std::vector<Record> rowsWhere(const Table<Record>& table, auto passes) {
    std::vector<Record> rows;
    std::ranges::copy_if(table, std::back_inserter(rows), passes);
    return rows;
}

}  // namespace

const GameTables& GameTables::shared() {
    // The language runs this initialisation once, even when several threads arrive together; the
    // others wait for it.
    static const GameTables tables = load(TableSource());
    return tables;
}

int GameTables::GetPositionID(std::string_view name) {
    if (name == "DF") return toInt(eOzmPosition::DF);
    if (name == "MF") return toInt(eOzmPosition::MF);
    if (name == "ST") return toInt(eOzmPosition::ST);
    return toInt(eOzmPosition::GK);
}

int GameTables::GetNationID(std::string_view name) const {
    constexpr int kLastNation = 99;
    // Each number costs a text lookup, up to 99 for a name that is not found. If two nations share
    // a name, the lower number wins.
    for (int nation = 1; nation <= kLastNation; ++nation) {
        const std::string key = "nation" + std::to_string(nation);
        if (strings.findText(key, eDataString::KOR, eDataString::KOR) == name) return nation;
    }
    return 0;
}

int GameTables::GetPlayerCount() const {
    // The table holds one row for each grade of a player. If there were 5 grades, 500 rows would
    // mean 100 players.
    return m_mapRealPlayer.size() / OzmGlobal::iMaxPlayerGrade;
}

int GameTables::GetPlayerLevel(int level, int cardType) const {
    switch (static_cast<eOzmCardType>(cardType)) {
        case eOzmCardType::Normal: return GetPlayerLevel(level).iNeedExp;
        case eOzmCardType::Hero: return GetPlayerLevel(level).iNeedHeroExp;
        default: return 0;
    }
}

std::vector<sDataStarter> GameTables::GetStarterSet(int set) const {
    return rowsWhere(m_mapStarter,
                     [&](const sDataStarter& card) { return card.iID >= 1 && card.iSet == set; });
}

std::vector<sDataStarter> GameTables::GetStarterAceCard(int topGrade) const {
    constexpr int kDecks = 3;
    return rowsWhere(m_mapStarter, [&](const sDataStarter& card) {
        // The grade is the leading part of a licence, so this compares with the lowest licence of
        // the grade. Were iGradeRemainder 10000, a topGrade of 3 would admit licences from 30000
        // up.
        return card.iID >= 1 && card.iSet <= kDecks && card.iLicense >= topGrade * OzmGlobal::iGradeRemainder;
    });
}

std::vector<sDataItem> GameTables::GetShopList() const {
    constexpr int kFirstShopItem = 10000;
    return rowsWhere(m_mapItem, [](const sDataItem& item) { return item.iID >= kFirstShopItem; });
}

std::vector<sDataVIP> GameTables::GetShopVIPList() const {
    return rowsWhere(m_mapVIP, [](const sDataVIP& vip) { return vip.iLevel >= 1; });
}

sDataVIP GameTables::GetShopVIPPoint(int points) const {
    sDataVIP reached;
    for (const sDataVIP& vip : GetShopVIPList()) {
        // Stopping here requires rows in rising order of iNeedGP. With needs of 100, 300 and 900,
        // 350 points reach the second row; fewer than 100 give a default record.
        if (vip.iNeedGP > points) break;
        reached = vip;
    }
    return reached;
}

std::vector<sDataDaily> GameTables::GetDailyList() const {
    return rowsWhere(m_mapDaily, [](const sDataDaily& day) { return day.iID >= 1; });
}

sDataChallengeReward GameTables::GetChallengeGroupReward(int group) const {
    // The first row of the group wins. The result is a copy because the fallback is a temporary.
    const auto found = std::ranges::find(m_listChallengeReward, group, &sDataChallengeReward::iGroup);
    return found == m_listChallengeReward.end() ? sDataChallengeReward{} : *found;
}

const sDataEmblem& GameTables::GetEmblemData(int type, int index) const {
    // Type 2 with index 15 has the key 2015. Pairs stay distinct as long as the index is from 0 to
    // 999.
    return m_mapEmblem[emblemKey(type, index)];
}

sDataNationCode GameTables::GetNationCode(std::string_view code) const {
    std::string key(code.empty() ? kUnknownCountry : code);
    // The cast to unsigned char matters, since std::toupper is undefined for negative values.
    for (char& letter : key) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Asking contains() first lets a miss become "Unknown" instead of an all-zero record. An empty
    // code is looked up as kUnknownCountry, so a table row for that code takes precedence.
    return m_mapNationCode.contains(key) ? m_mapNationCode[key]
                                         : sDataNationCode{std::string(kUnknownCountry), "Unknown"};
}

const sDataAssociationBuildingLevel& GameTables::GetAssociationBuildingLevel(int level) const {
    return m_mapAssociationBuildingLevel[level];
}

const sDataAssociationBuildingBuffFund& GameTables::GetAssociationBuildingBuffFund(int clubCount) const {
    return m_mapAssociationBuildingBuffFund[clubCount];
}

}  // namespace ozm
