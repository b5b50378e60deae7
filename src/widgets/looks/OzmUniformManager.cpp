/*
 * Chooses uniform sets for a code, lists them by release, and finds the materials of a set's
 * pieces. A uniform code leads to sets, a set to its part ids, and a part's row to a material. The
 * random draw uses the same filtered list that GetSetsList gives to other callers.
 */
#include "widgets/looks/OzmUniformManager.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Random.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {

OzmUniformManager::OzmUniformManager() {
    // The released count belongs to one club and must not be compared with another's.
    OzmClubManager::inst().whenClubChanges([this] { m_releases = {}; });
}

int OzmUniformManager::GetUniformSet(eUniformSets eSet, int iParam) {
    // The enumerator's number is the position of that kind of set within the decoded code.
    return uniformSetsOf(iParam).at(toInt(eSet));
}

int OzmUniformManager::MakeRandomUniformParam(bool bOnlyEnable, Random& random) {
    UniformSets sets = kFallbackUniform;
    for (int kind = 0; kind < std::ssize(sets); ++kind) {
        const std::vector<sDataUniformSet> rows = GetSetsList(static_cast<eUniformSets>(kind), bOnlyEnable);
        // A kind without rows keeps its fallback set.
        if (rows.empty()) continue;
        // Unlike with emblems, the first row takes part in the draw: 3 rows give index 0, 1 or 2.
        sets[kind] = rows[random.range(0, static_cast<int>(rows.size()))].iIndex;
    }
    return uniformCodeOf(sets);
}

std::vector<sDataUniformSet> OzmUniformManager::GetSetsList(eUniformSets eType, bool bOnlyEnable) {
    const OzmDataManager& data = OzmDataManager::inst();
    const bool listsAll = !bOnlyEnable || !data.Build_IsLiveServer;
    std::vector<sDataUniformSet> sets;
    for (const sDataUniformSet& set : data.m_mapUniformSet) {
        if (set.iType == toInt(eType) && (listsAll || IsReleased(set))) sets.push_back(set);
    }
    return sets;
}

std::string OzmUniformManager::GetUniformTitle(const sDataUniformSet& set) {
    return releaseTitle(set.szReleaseTitle, set.szScript);
}

std::string OzmUniformManager::GetUniformSubTitle(const sDataUniformSet& set) {
    // The text is looked up only when both keys are there; otherwise the subtitle is empty.
    if (set.szSubTitle.empty() || set.szSubScript.empty()) return {};
    return OzmDataManager::GetString(set.szSubTitle, set.szSubScript);
}

std::optional<KitMaterial> OzmUniformManager::GetUniformPartMaterial(eUniformPart ePart, int iUniformSet) {
    const OzmDataManager& data = OzmDataManager::inst();
    const sDataUniformParts& part =
        data.GetUniformParts(data.GetUniformSet(iUniformSet).iPartsIndex.at(toInt(ePart)));
    // Index 0 marks a part that the table lacks. The caller gets no material and has to test for
    // that.
    if (part.iIndex == 0) return std::nullopt;
    return kitMaterialOf(ePart, part.iMaterialIndex, part.iColorIndex);
}

Kit OzmUniformManager::kitOf(int iUniformSet) {
    using enum eUniformPart;
    // The values are matched by position: upper, lower, shoes, gloves. Each piece is looked up on
    // its own, so a missing one leaves the others as they are.
    return {GetUniformPartMaterial(Upper, iUniformSet), GetUniformPartMaterial(Lower, iUniformSet),
            GetUniformPartMaterial(Shoes, iUniformSet), GetUniformPartMaterial(Gloves, iUniformSet)};
}

int OzmUniformManager::releasedCount() {
    // Sets of every type count here, and only if released, even on a test server where GetSetsList
    // would list the rest too.
    return static_cast<int>(std::ranges::count_if(OzmDataManager::inst().m_mapUniformSet, IsReleased));
}

}  // namespace ozm
