#pragma once

#include <string>

#include "foundation/rules/LookCodes.hpp"

namespace ozm {

/// The level and VIP level of the club that is logged in.
ClubStanding myStanding();
/// The caption under an emblem part or a kit, which says how it is earned.
std::string releaseTitle(const std::string& rule, const std::string& argument);

/// Notices that a new level or VIP level has released more emblem parts, or more kits.
class ReleaseWatch {
public:
    /// The first check only takes note.
    bool check(ClubStanding club, int releasedCount);
    /// Stores the count, and says whether it differs from the last.
    bool recount(int releasedCount);

private:
    int m_curLevel = 0;
    int m_curVIP = 0;
    int m_curAllCount = 0;
};

}  // namespace ozm
