// Every week has a bingo board. Signing one of its players marks his cell, and so many wins mark any open
// one.

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/EventRules.hpp"
#include "foundation/rules/Formulas.hpp"
#include "foundation/tables/ItemLookup.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Mail.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

constexpr int kWinsForACell = 4;
// The grade on a cell is for show, since countDeed compares players without it.
constexpr int kLowestShownGrade = 2;

// save fills these columns by position, so their order must match its list of values.
constexpr const char* kTables = R"(
    CREATE TABLE bingo (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL, DoneCells INT NOT NULL, Wins INT NOT NULL, Taken INT NOT NULL);
)";

/// A club's marks on the board of one week.
struct Marks {
    // The four fields are built straight from the query in marksOf, so their order must match the
    // columns selected there.
    int season = 0;
    // One bit per cell, with cell 0 lowest: the value 5 means that cells 0 and 2 are marked.
    int doneCells = 0;
    int wins = 0;
    // How many reward steps have been paid. It is also the index of the next one.
    int taken = 0;

    bool isDone(int cell) const { return (doneCells >> cell & 1) != 0; }
    // Marking a cell twice changes nothing, so gaining the same player again does no harm.
    void mark(int cell) { doneCells |= 1 << cell; }
    int lines() const {
        return std::ranges::count_if(OzmGlobal::m_bingoLineComplete,
                                     [&](const auto& line) { return isLineDone(line, doneCells); });
    }
};

// The board is not stored but drawn anew with the season as seed, so each call in a week yields
// the same one. Changing the order of the draws, or the number of players, would change boards
// already in play.
std::vector<int> boardOf(const GameTables& tables, int season) {
    Dice dice(season);
    std::vector<int> players(tables.GetPlayerCount());
    for (int base = 0; base < std::ssize(players); ++base) players[base] = base;
    dice.shuffle(players);
    // Taking the front of a shuffled list keeps a player from appearing twice. The player table
    // must have at least as many entries as the board has cells.
    players.resize(kBingoCells);
    for (int& license : players)
        license =
            OzmGlobal::makeLicense(dice.between(kLowestShownGrade, OzmGlobal::iMaxPlayerGrade), license);
    return players;
}

// Pays one step and moves the count on in memory. The caller must first make sure that a finished
// line is unpaid, and must save the marks afterwards.
void payNextStep(Club& club, Marks& marks) {
    const GameTables& tables = club.world().tables;
    const ItemAmount reward = rewardOf(tables, tables.m_mapEventBingo[marks.taken++]);
    sendMail(club, {.title = MailTitle::Event, .itemId = reward.itemId, .count = reward.count});
}

void save(const Club& club, const Marks& marks) {
    club.world().db.run("INSERT OR REPLACE INTO bingo VALUES (?, ?, ?, ?, ?)", club.id(), marks.season,
                        marks.doneCells, marks.wins, marks.taken);
}

/// This week's marks. Lines of an earlier board that were never claimed are paid first.
Marks marksOf(Club& club) {
    World& world = club.world();
    const Marks fresh{.season = Calendar::season(world.now)};
    const auto stored = world.db.first<int, int, int, int>(
        "SELECT Season, DoneCells, Wins, Taken FROM bingo WHERE ClubID = ?", club.id());
    // A new club has no row until something is saved for it.
    if (!stored) return fresh;

    auto marks = std::make_from_tuple<Marks>(*stored);
    if (marks.season >= fresh.season) return marks;
    while (marks.taken < marks.lines()) payNextStep(club, marks);
    // Stored right after the old lines are paid. Otherwise the next call would find the old row
    // and pay them again.
    save(club, fresh);
    return fresh;
}

void markAnyOpenCell(Marks& marks, Dice& dice) {
    std::vector<int> open;
    for (int cell = 0; cell < kBingoCells; ++cell) {
        if (!marks.isDone(cell)) open.push_back(cell);
    }
    // On a full board the win brings nothing.
    if (!open.empty()) marks.mark(dice.pick(open));
}

void countDeed(Club& club, const Deed& deed) {
    if (deed.kind != Deed::MatchWon && deed.kind != Deed::CardGained) return;
    // Gets this week's marks before counting, so the first deed of a new week also settles the old
    // board.
    Marks marks = marksOf(club);
    if (deed.kind == Deed::MatchWon) {
        // Wins 4, 8, 12 and so on each mark a cell. The count starts again with the new week's
        // board.
        if (++marks.wins % kWinsForACell == 0) markAnyOpenCell(marks, club.world().dice);
    } else {
        for (int cell = 0; const int license : boardOf(club.world().tables, marks.season)) {
            // The grade is left out of the comparison, so a card of this player marks the cell
            // whatever its grade.
            if (OzmGlobal::GetBaseLicense(license) == OzmGlobal::GetBaseLicense(deed.subject))
                marks.mark(cell);
            ++cell;
        }
    }
    save(club, marks);
}

void info(Call& call) {
    const Marks marks = marksOf(call.club);
    Rows<eOzmMSGBingoPlayer> cells;
    for (int cell = 0; const int license : boardOf(call.tables, marks.season))
        cells.emplace_back(license, marks.isDone(cell++));
    Rows<eOzmMSGBingoLine> steps;
    // Steps stand for the number of lines claimed, not for particular lines. With two taken, steps
    // 1 and 2 show as done whichever lines were completed.
    for (int step = 0; step < std::ssize(OzmGlobal::m_bingoLineComplete); ++step)
        steps.emplace_back(step + 1, step < marks.taken);

    call.reply.set(Row<eOzmMSGBingoInfo>(EventPhase::Running,
                                         secondsUntil(Calendar::startOfSeason(marks.season + 1), call.now)));
    call.reply.set(std::move(cells));
    call.reply.set(std::move(steps));
}

void claim(Call& call) {
    Marks marks = marksOf(call.club);
    // Each claim pays a single step, so a club with three lines and one step taken can claim twice
    // more.
    require(marks.taken < marks.lines());
    payNextStep(call.club, marks);
    save(call.club, marks);
}

}  // namespace

void installBingo(Features& features) {
    features.schema("bingo", {kTables});
    features.query(eOzmMessage::BingoInfo, info);
    features.action(eOzmMessage::BingoLineComplete, claim);
    features.onDeed(countDeed);
}

}  // namespace ozm::local
