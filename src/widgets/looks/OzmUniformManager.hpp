#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/rules/Enums.hpp"
#include "foundation/rules/Looks.hpp"
#include "foundation/tables/Records.hpp"
#include "platform/scene/Singleton.hpp"
#include "widgets/looks/Releases.hpp"

namespace ozm {

class Random;

/// Uniform codes, the sets that the club may wear, and the cloth that they are made of.
class OzmUniformManager : public Singleton<OzmUniformManager> {
public:
    OzmUniformManager();

    /// The id of the home, away or goalkeeper's set in a uniform code.
    static int GetUniformSet(eUniformSets eSet, int iParam);
    /// A code for a computer opponent, drawn from its own random numbers.
    static int MakeRandomUniformParam(bool bOnlyEnable, Random& random);

    /// In the order of the table. On a test server `bOnlyEnable` leaves nothing out.
    static std::vector<sDataUniformSet> GetSetsList(eUniformSets eType, bool bOnlyEnable);
    static bool IsReleased(const sDataUniformSet& set) { return isReleased(set, myStanding()); }
    static std::string GetUniformTitle(const sDataUniformSet& set);
    static std::string GetUniformSubTitle(const sDataUniformSet& set);

    /// None when the tables lack the set, the part or its material.
    static std::optional<KitMaterial> GetUniformPartMaterial(eUniformPart ePart, int iUniformSet);
    /// All four materials of a set, to dress a footballer in.
    static Kit kitOf(int iUniformSet);

    /// True once when more sets have been released.
    bool CheckCurrentRelease() { return m_releases.check(myStanding(), releasedCount()); }
    /// Counts the released sets again, and says whether their number has changed.
    bool GetPartListSimple() { return m_releases.recount(releasedCount()); }

private:
    static int releasedCount();

    ReleaseWatch m_releases;
};

}  // namespace ozm
