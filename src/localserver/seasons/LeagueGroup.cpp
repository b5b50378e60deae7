#include "localserver/seasons/LeagueGroup.hpp"

#include <algorithm>
#include <numeric>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/model/ComputerClubs.hpp"

namespace ozm::local {
namespace {

constexpr int kComputerClubsOfALeague = kComputerClubs / kMasterLeague;
/// How many of their fixtures the computer-run clubs play, by league: one evening goes far in the lowest.
constexpr std::array kPercentPlayed{25, 35, 45, 55, 65, 80, 90};

/// Their strength rises with the id, so each league draws from a band of ids.
std::vector<int> standInsOf(int league, int season) {
    // League 1 takes the first band of ids, starting at 1, league 2 the band after it, and so on.
    std::vector<int> ids(kComputerClubsOfALeague);
    std::iota(ids.begin(), ids.end(), (league - 1) * kComputerClubsOfALeague + 1);
    // The seed depends on season and league alone, so every group of a league sees the same order,
    // whenever it is drawn. That lets each group take its own stretch of the list.
    Dice(season * kMasterLeague + league).shuffle(ids);
    return ids;
}

// Compared from left to right: league score, then goal difference, then goals scored.
auto merit(const LeagueGroup::Standing& standing) {
    const Results& results = standing.results;
    return std::tuple(leagueScore(results.wins, results.draws, results.losses),
                      results.goals - results.conceded, results.goals);
}

}  // namespace

std::vector<LeagueGroup> LeagueGroup::all(World& world) {
    std::vector<LeagueGroup> groups;
    for (const auto& [league, number] :
         world.db.all<int, int>("SELECT DISTINCT League, GroupID FROM league_seat"))
        groups.emplace_back(world, league, number);
    return groups;
}

std::optional<LeagueGroup> LeagueGroup::of(const Club& club) {
    World& world = club.world();
    const auto found =
        world.db.first<int, int>("SELECT League, GroupID FROM league_seat WHERE ClubID = ?", club.id());
    if (!found) return std::nullopt;
    const auto [league, number] = *found;
    return LeagueGroup(world, league, number);
}

LeagueGroup LeagueGroup::drawn(World& world, int league, int number, MatchDay today) {
    const LeagueGroup group(world, league, number);
    if (world.db.exists("SELECT 1 FROM league_seat WHERE League = ? AND GroupID = ?", league, number))
        return group;

    const std::vector<int> standIns = standInsOf(league, today.season);
    for (int place = 0; place < kClubsInGroup; ++place) {
        world.db.run("INSERT INTO league_seat (League, GroupID, StandIn) VALUES (?, ?, ?)", league, number,
                     standIns[((number - 1) * kClubsInGroup + place) % standIns.size()]);
    }
    for (int daily = 1; daily <= today.daily; ++daily) group.playComputerMatches(daily);
    return group;
}

std::vector<LeagueGroup::Standing> LeagueGroup::seats() const {
    std::vector<Standing> seats;
    for (const auto& [seat, clubId, isComputer, strength] :
         m_world->db.all<int, int, bool, int>("SELECT Seat, club.ID, Computer, Strength FROM league_seat "
                                              "JOIN club ON club.ID = coalesce(ClubID, StandIn) WHERE League "
                                              "= ? AND GroupID = ? ORDER BY Seat",
                                              m_league, m_number)) {
        seats.push_back({seat, clubId, isComputer, strength});
    }
    return seats;
}

std::optional<int> LeagueGroup::seatOf(int clubId) const {
    const std::vector<Standing> all = seats();
    const auto found = std::ranges::find(all, clubId, &Standing::clubId);
    return found == all.end() ? std::nullopt : std::optional(found->seat);
}

std::vector<LeagueGroup::Standing> LeagueGroup::table(int daily) const {
    std::vector<Standing> table = seats();
    for (const auto& [challenger, opponent, goals, conceded] :
         m_world->db.all<int, int, int, int>("SELECT Challenger, Opponent, Goals, Conceded FROM league_seat "
                                             "JOIN league_match ON Challenger = Seat "
                                             "WHERE League = ? AND GroupID = ? AND Daily <= ?",
                                             m_league, m_number, daily)) {
        // A stored 3-1 counts as 3-1 for the challenger and 1-3 for the opponent.
        const Score score{goals, conceded};
        std::ranges::find(table, challenger, &Standing::seat)->results.add(score);
        std::ranges::find(table, opponent, &Standing::seat)->results.add(score.reversed());
    }
    // Equal clubs keep the order of their seats, so the table does not change from one call to the
    // next.
    std::ranges::stable_sort(table, std::greater(), merit);
    // Clubs without a match take no number. One that has only lost can stand below them on goal
    // difference, and still gets the rank after the last ranked club.
    for (int rank = 1; Standing & standing : table)
        standing.rank = standing.results.played() > 0 ? rank++ : kUnranked;
    return table;
}

// The club must not hold a seat already, as ClubID is unique; visit checks that first.
bool LeagueGroup::seat(const Club& club) const {
    Database& db = m_world->db;
    // The matches that players had against the seat must stay, so the one that they met least is taken.
    const int seat = db.value(
        "SELECT Seat FROM league_seat WHERE League = ? AND GroupID = ? AND ClubID IS NULL "
        "ORDER BY (SELECT count(Started) FROM league_match WHERE Opponent = Seat), Seat",
        m_league, m_number);
    if (seat == 0) return false;

    db.run("DELETE FROM league_match WHERE Challenger = ?1 OR (Opponent = ?1 AND Started IS NULL)", seat);
    db.run("UPDATE league_seat SET ClubID = ? WHERE Seat = ?", club.id(), seat);
    return true;
}

// Call once for each group and day: a pair drawn twice for the same day would break the table's
// primary key.
void LeagueGroup::playComputerMatches(int daily) const {
    std::vector<Standing> clubs = seats();
    std::erase_if(clubs, std::not_fn(&Standing::isComputer));
    Dice& dice = m_world->dice;
    for (auto home = clubs.begin(); home != clubs.end(); ++home) {
        for (auto away = std::next(home); away != clubs.end(); ++away) {
            if (!dice.chance(kPercentPlayed.at(m_league - 1))) continue;
            const Score score = playUnwatched(dice, home->strength, away->strength);
            m_world->db.run(
                "INSERT INTO league_match (Challenger, Daily, Opponent, Goals, Conceded) VALUES (?, ?, ?, ?, "
                "?)",
                home->seat, daily, away->seat, score.goals, score.conceded);
        }
    }
}

}  // namespace ozm::local
