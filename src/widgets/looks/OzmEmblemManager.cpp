/*
 * Turns emblem parts into codes and back, lists the parts of a kind and draws random emblems from
 * those lists. What counts as released depends on the club's standing. The count behind the
 * release checks is kept in m_releases, which starts anew when the club changes.
 */
#include "widgets/looks/OzmEmblemManager.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Random.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

/// Parts from this index on are special, and no computer opponent wears them.
constexpr int kFirstSpecialPart = 90;

}  // namespace

OzmEmblemManager::OzmEmblemManager() {
    OzmClubManager::inst().whenClubChanges([this] { m_releases = {}; });
}

int OzmEmblemManager::MakeEmblemParam(int iBG, int iSymbol, int iDeco1, int iDeco2) {
    return emblemCodeOf({iBG, iSymbol, iDeco1, iDeco2});
}

int OzmEmblemManager::GetEmblemPart(eEmblemPart eType, int iEmblemParam) {
    return emblemPartsOf(iEmblemParam).at(toInt(eType));
}

int OzmEmblemManager::MakeRandomEmblemParam(bool bOnlyEnable, Random& random) {
    // A kind that has no usable row keeps its fallback part, so the code is always made of a full
    // set.
    EmblemParts parts = kFallbackEmblem;
    for (int kind = 0; kind < std::ssize(parts); ++kind) {
        std::vector<sDataEmblem> rows = GetPartList(static_cast<eEmblemPart>(kind), bOnlyEnable);
        // The list holds copies, so the table itself keeps its special parts.
        std::erase_if(rows, [](const sDataEmblem& row) { return row.iIndex >= kFirstSpecialPart; });
        if (rows.empty()) continue;

        // The first row is the plain one: it is taken only when there is no other.
        const int count = static_cast<int>(rows.size());
        // The upper end is left out: with 5 rows the draw gives 1 to 4, and index 0 comes up only
        // when it is the sole row.
        parts[kind] = rows[count == 1 ? 0 : random.range(1, count)].iIndex;
    }
    return emblemCodeOf(parts);
}

std::vector<sDataEmblem> OzmEmblemManager::GetPartList(eEmblemPart eType, bool bOnlyEnable) {
    const OzmDataManager& data = OzmDataManager::inst();
    // The release filter works only when it is asked for and the server is live.
    const bool listsAll = !bOnlyEnable || !data.Build_IsLiveServer;
    std::vector<sDataEmblem> parts;
    for (const sDataEmblem& part : data.m_mapEmblem) {
        if (part.iType == toInt(eType) && (listsAll || IsReleased(part))) parts.push_back(part);
    }
    return parts;
}

std::string OzmEmblemManager::GetEmblemTitle(const sDataEmblem& part) {
    return releaseTitle(part.szReleaseTitle, part.szScript);
}

int OzmEmblemManager::releasedCount() {
    // This counts the released parts of all kinds together, whatever the kind of server.
    return static_cast<int>(std::ranges::count_if(OzmDataManager::inst().m_mapEmblem, IsReleased));
}

}  // namespace ozm
