#pragma once

/// What the game and the server agree on about national teams, the challenge and the tournaments.
namespace ozm::CupRules {

/// The opponent of the national-team event.
inline constexpr int kAllStarNation = 99;
inline constexpr int kNationalWinGP = 5;

/// An area's id is its group's range id plus 1 to 4. The range 0 is the whole map.
inline constexpr int kAreaIdsPerGroup = 10;
inline constexpr int kWholeMap = 0;
/// The group of the reward table whose row rewards the ranking over all groups.
inline constexpr int kOverallGroup = 5;
enum class RankType { Wins, Streak };

constexpr int groupOf(int area) {
    return area / kAreaIdsPerGroup;
}

constexpr int groupRangeOf(int area) {
    return groupOf(area) * kAreaIdsPerGroup;
}

/// A generated opponent has this level plus the club's streak.
constexpr int GetGroupAILevel(int group) {
    return group * 10 + 10;
}

enum class TournamentPhase { Closed, Registration, Playing, Finished };
/// The bracket shows the rounds from this many clubs on.
inline constexpr int kBracketClubs = 16;

}  // namespace ozm::CupRules
