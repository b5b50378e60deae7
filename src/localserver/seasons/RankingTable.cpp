/*
 * Keeps the world ranking: results are stored in ranking_entry, points in the club's own row, and
 * rankingTable joins and sorts them on each call. Changes follow one path: entrants are loaded,
 * count adds a score in memory, and save writes both tables. beginRankingDay starts a day for the
 * computer-run clubs, while recordRankingMatch enters a single result for its two clubs.
 */
#include "localserver/seasons/RankingTable.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/model/ComputerClubs.hpp"

namespace ozm::local {
namespace {

/// One computer-run club in so many enters: enough for every band of rewards, at every strength.
constexpr int kOneComputerClubIn = 8;

// Having played comes first, so entrants without a match stand last and the ranks above them have
// no gaps.
auto merit(const Entrant& entrant) {
    const Results& results = entrant.results;
    return std::tuple(results.played() > 0, entrant.points, results.goals - results.conceded, results.goals);
}

// Changes the copy in memory only; the caller must save it.
void count(Entrant& entrant, Score score) {
    entrant.results.add(score);
    entrant.points += rankingPointsFor(score.goals, score.conceded);
}

void save(World& world, const Entrant& entrant) {
    const Results& results = entrant.results;
    world.db.run(
        "UPDATE ranking_entry SET Win = ?, Draw = ?, Lose = ?, Goals = ?, Conceded = ? WHERE ClubID = ?",
        results.wins, results.draws, results.losses, results.goals, results.conceded, entrant.clubId);
    world.db.run("UPDATE club SET WorldRankingPoint = ? WHERE ID = ?", entrant.points, entrant.clubId);
}

/// Most clubs play a few matches a day, and a few play nearly all.
int matchesADay(Dice& dice) {
    // Cubing pushes the draw towards 0: a fraction of 0.5 adds only an eighth of the span above
    // one match.
    return 1 + static_cast<int>(std::pow(dice.fraction(), 3) * (kRankingMatchesADay - 1));
}

void playComputerMatches(World& world, int season) {
    std::vector<Entrant> clubs = rankingTable(world);
    std::erase_if(clubs, std::not_fn(&Entrant::isComputer));
    // The table's order shifts with the results. Sorting by id gives each club the same draw from
    // the season's seed every day, and so a steady habit.
    std::ranges::sort(clubs, {}, &Entrant::clubId);

    Dice habits(season);
    std::vector<Entrant*> draw;
    // A club with three matches is entered three times. The pointers lead into clubs, which must
    // not grow or be reordered from here on.
    for (Entrant& club : clubs) draw.insert(draw.end(), matchesADay(habits), &club);
    world.dice.shuffle(draw);
    // Neighbours in the shuffled draw meet. With an odd number the last entry goes without a
    // match.
    for (std::size_t place = 1; place < draw.size(); place += 2) {
        Entrant& home = *draw[place - 1];
        Entrant& away = *draw[place];
        // A club drawn next to itself loses both entries, so it may play fewer matches than its
        // habit.
        if (&home == &away) continue;
        const Score score = playUnwatched(world.dice, home.strength, away.strength);
        count(home, score);
        count(away, score.reversed());
    }
    for (const Entrant& club : clubs) save(world, club);
}

}  // namespace

std::vector<Entrant> rankingTable(World& world) {
    std::vector<Entrant> table;
    for (const auto& [id, isComputer, strength, points, previous, wins, draws, losses, goals, conceded] :
         world.db.all<int, bool, int, int, int, int, int, int, int, int>(
             "SELECT ClubID, Computer, Strength, WorldRankingPoint, PrevPoint, Win, Draw, Lose, Goals, "
             "Conceded "
             "FROM ranking_entry JOIN club ON club.ID = ClubID ORDER BY ClubID")) {
        table.push_back({id, isComputer, strength, points, previous, {wins, draws, losses, goals, conceded}});
    }
    // The rows arrive in order of id, and a stable sort keeps that order between equals.
    std::ranges::stable_sort(table, std::greater(), merit);
    for (int rank = 1; Entrant & entrant : table) entrant.rank = entrant.results.played() > 0 ? rank++ : 0;
    return table;
}

std::optional<Entrant> entrantOf(const Club& club) {
    const std::vector<Entrant> table = rankingTable(club.world());
    const auto found = std::ranges::find(table, club.id(), &Entrant::clubId);
    return found == table.end() ? std::nullopt : std::optional(*found);
}

// Results are left to the table's defaults, and the club's WorldRankingPoint is not touched.
void enterRanking(World& world, int clubId) {
    world.db.run("INSERT INTO ranking_entry (ClubID, PrevPoint) VALUES (?, ?)", clubId, kRankingStartPoints);
}

void recordRankingMatch(World& world, int clubId, int opponentId, Score score, int daily) {
    // The loop runs over a loaded copy, so saving does not disturb it. A club that has not entered
    // is passed over, and the other is still recorded.
    for (Entrant& entrant : rankingTable(world)) {
        if (entrant.clubId != clubId && entrant.clubId != opponentId) continue;
        count(entrant, entrant.clubId == clubId ? score : score.reversed());
        save(world, entrant);
        // A later match on the same day replaces the row, which thus keeps the day's latest
        // points.
        world.db.run("INSERT OR REPLACE INTO ranking_day VALUES (?, ?, ?)", entrant.clubId, daily,
                     entrant.points);
    }
}

void beginRankingDay(World& world, MatchDay day) {
    if (day.daily == 1) {
        // The start moves with the season: season 10 enters clubs 3, 11, 19 and so on, and season
        // 11 begins at 4.
        for (int id = 1 + day.season % kOneComputerClubIn; id <= kComputerClubs; id += kOneComputerClubIn)
            enterRanking(world, id);
    }
    // Must run before today's computer matches, so that PrevPoint keeps the points from before
    // them.
    world.db.run(
        "UPDATE ranking_entry SET PrevPoint = (SELECT WorldRankingPoint FROM club WHERE ID = ClubID)");
    playComputerMatches(world, day.season);
}

}  // namespace ozm::local
