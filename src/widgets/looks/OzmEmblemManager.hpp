#pragma once

#include <string>
#include <vector>

#include "foundation/rules/Enums.hpp"
#include "foundation/tables/Records.hpp"
#include "platform/scene/Singleton.hpp"
#include "widgets/looks/Releases.hpp"

namespace ozm {

class Random;

/// Emblem codes, and the parts that the club may make one of.
class OzmEmblemManager : public Singleton<OzmEmblemManager> {
public:
    OzmEmblemManager();

    static int MakeEmblemParam(int iBG, int iSymbol, int iDeco1, int iDeco2);
    static int GetEmblemPart(eEmblemPart eType, int iEmblemParam);
    /// A code for a computer opponent, drawn from its own random numbers.
    static int MakeRandomEmblemParam(bool bOnlyEnable, Random& random);

    /// In the order of the table. On a test server `bOnlyEnable` leaves nothing out.
    static std::vector<sDataEmblem> GetPartList(eEmblemPart eType, bool bOnlyEnable);
    static bool IsReleased(const sDataEmblem& part) { return isReleased(part, myStanding()); }
    static std::string GetEmblemTitle(const sDataEmblem& part);

    /// True once when more parts have been released.
    bool CheckCurrentRelease() { return m_releases.check(myStanding(), releasedCount()); }
    /// Counts the released parts again, and says whether their number has changed.
    bool GetPartListSimple() { return m_releases.recount(releasedCount()); }

private:
    static int releasedCount();

    ReleaseWatch m_releases;
};

}  // namespace ozm
