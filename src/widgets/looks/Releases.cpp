/*
 * Reads the standing of the club, words the captions, and tells when a new level has brought new
 * releases. check() looks at the standing first and leaves the count to recount(), which
 * overwrites the old count whether or not its answer is used.
 */
#include "widgets/looks/Releases.hpp"

#include <utility>

#include "foundation/rules/Formulas.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

ClubStanding myStanding() {
    const OzmClubManager& club = OzmClubManager::inst();
    const int vipPoints = club.m_cMyClubInfo.integer(eOzmMSGClubInfo::VIP);
    return {club.GetClubLevel(), OzmGlobal::GetVIPLevel(OzmDataManager::inst(), vipPoints)};
}

std::string releaseTitle(const std::string& rule, const std::string& argument) {
    return rule == "Event" ? localText("releaseDecs", argument) : localText("releaseDecs", rule, argument);
}

bool ReleaseWatch::check(ClubStanding club, int releasedCount) {
    if (m_curLevel == 0) {
        m_curLevel = club.level;
        m_curVIP = club.vipLevel;
        recount(releasedCount);
        return false;
    }
    const bool levelChanged = club.level != m_curLevel;
    if (!levelChanged && club.vipLevel == m_curVIP) return false;
    // The old level stays noted here, so a later check at the same level still reports a count
    // that changes afterwards.
    if (!recount(releasedCount)) return false;

    if (levelChanged) {
        m_curLevel = club.level;
    } else {
        m_curVIP = club.vipLevel;
    }
    return true;
}

bool ReleaseWatch::recount(int releasedCount) {
    return std::exchange(m_curAllCount, releasedCount) != releasedCount;
}

}  // namespace ozm
