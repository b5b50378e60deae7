#pragma once

// The numbers of the league and the world ranking that the screens and the server both use.

namespace ozm {

inline constexpr int kWorldLeague = 6;
inline constexpr int kMasterLeague = 7;
inline constexpr int kClubsInGroup = 9;
/// The rank of a club that has had no league match this season.
inline constexpr int kUnranked = kClubsInGroup + 1;

/// The own club's match of the day against another club of its group.
enum class LeagueMatchState { None, Open, Won, Drawn, Lost };

/// Even a defeat counts, so turning up always pays.
constexpr int leagueScore(int wins, int draws, int losses) {
    return 3 * wins + 2 * draws + losses;
}

inline constexpr int kRankingMatchesADay = 15;
inline constexpr int kRankingStartPoints = 1000;
/// The history of ranking matches marks one that was given up as lost by this many goals to nil.
inline constexpr int kGoalsOfGivingUp = 15;

constexpr int rankingPointsFor(int goals, int conceded) {
    return goals > conceded ? 10 : goals == conceded ? 5 : -5;
}

enum class RankerType { NearOwnClub, Leaders };
enum class PlayerRecordType { Goals, Assists };

}  // namespace ozm
