// Plays seeded matches and prints each of the engine's figures beside its target.
// usage: bench-engine [MATCHES_PER_ROW [THREADS [SECTION]]]

#include <fmt/format.h>
#include <sched.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Figures.hpp"
#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "starvane/Match.hpp"
#include "starvane/Sides.hpp"

namespace {
// Atomic because the worker threads of a row allocate at the same time.
std::atomic<long> allocations;
}

// Replaces the program's global operator new, so allocations by the standard library count as
// well. The default new[] comes through here too; direct calls of malloc do not.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ozm::starvane {
namespace {

using enum Measure;
using Sides = std::array<Side, kTeams>;

/// The figures' table, and the matches that give them.
class Table : public bench::Targets {
public:
    Table(int matches, int threads) : m_matches(matches), m_threads(threads) {}

    /// One row's matches, each between the sides that `sidesFor` gives for its number. With `alternate`,
    /// every other match has the sides the other way round, and is measured as if it had not.
    Figures play(const std::function<Sides(int)>& sidesFor, bool alternate = false) {
        // Sized in full before the workers start. Each writes only to the element of its own
        // match, so the results need no lock and the vector never moves under them.
        std::vector<Figures> results(static_cast<std::size_t>(m_matches));
        std::atomic<int> next = 0;
        std::vector<std::jthread> workers;
        for (int i = 0; i < m_threads; ++i) {
            workers.emplace_back([&] {
                // The atomic counter gives each match number to exactly one worker, and a fast
                // worker simply takes more of them. With more threads than matches, the extra ones
                // find none left and end.
                for (int match = next++; match < m_matches; match = next++) {
                    const bool swapped = alternate && match % 2 == 1;
                    // Called from several workers at once, so sidesFor must not change shared
                    // state without a lock.
                    Sides sides = sidesFor(match);
                    if (swapped) std::swap(sides[0], sides[1]);
                    Figures& result = results[static_cast<std::size_t>(match)];
                    // The seed follows from the row and the match number, not from the thread that
                    // plays it, so the number of threads does not change which seeds are played.
                    result = watchMatch(sides, m_firstSeed + static_cast<std::uint64_t>(match));
                    // The sides change back after the match, so index 0 of the result is again the
                    // first side that sidesFor gave.
                    if (swapped) result.swapTeams();
                }
            });
        }
        // Destroying a jthread joins it, so this waits for all the matches. The results must not
        // be read before.
        workers.clear();
        // Each row gets fresh seeds: with 1000 matches the first row plays 0 to 999 and the second
        // 1000 to 1999. A section run by itself starts from 0 again, so its figures can differ
        // from those of a full run.
        m_firstSeed += results.size();
        Figures all;
        // Added in order of match number, whichever match ended first, so rounding does not depend
        // on the threads.
        for (const Figures& result : results) all.add(result);
        return all;
    }

    Figures play(const Side& first, const Side& second) {
        // Capturing by reference holds because the other play() joins its workers before it
        // returns.
        return play([&](int) { return Sides{first, second}; });
    }

private:
    int m_matches;
    int m_threads;
    std::uint64_t m_firstSeed = 0;
};

// Draws are left out: 42 % won by team 0 and 33 % by team 1 give 100 * 42 / 75 = 56. If no match
// is decided the result is 0 / 0, a NaN, which misses its target.
double shareOfDecided(const Figures& figures) {
    return 100 * figures.mean(0, Won) / figures.total(Won);
}

void printScores(Table& table, const std::string& sides, const Figures& figures) {
    table.within(sides + ": goals a match", figures.total(Goals), 2.52, 3.12);
    // A draw or a goalless match is recorded alike for both sides, so team 0's mean stands for the
    // match; total() would double it.
    table.within(sides + ": draws, %", figures.mean(0, Drawn), 20.5, 30.5);
    table.within(sides + ": goalless, %", figures.mean(0, Goalless), 3.5, 9.5);
}

void equalSides(Table& table) {
    const Figures figures = table.play(makeSide(), makeSide());
    table.within("length, seconds", figures.mean(0, Length), 300, 420);
    table.above("ball in play, %", figures.mean(0, InPlay), 65);
    printScores(table, "level 80", figures);
    table.within("shots", figures.total(Shots), 9, 18);
    // A ratio of the totals over the whole row, not a mean of each match's ratio, so matches with
    // many shots weigh more.
    table.within("on target, %", 100 * figures.total(OnTarget) / figures.total(Shots), 40, 60);
    table.within("corners", figures.total(Corners), 2, 7);
    table.within("fouls", figures.total(Fouls), 2, 8);
    table.above("passes", figures.total(Passes), 70);
    table.within("completed, %", 100 * figures.total(Completed) / figures.total(Passes), 70, 85);
    table.within("team 0's share of the decided matches, %", shareOfDecided(figures), 46, 54);
    table.above("goals by forwards", figures.total(ForwardGoals), figures.total(MidfieldGoals));
    table.above("goals by midfielders", figures.total(MidfieldGoals), figures.total(DefenderGoals));
    table.above("goals by defenders", figures.total(DefenderGoals), 0);
    table.above("goals from open play", figures.total(OpenPlayGoals), 0);
    table.above("goals from crosses", figures.total(CrossGoals), 0);
    table.above("goals from set pieces", figures.total(SetPieceGoals), 0);
    // The peak over all the matches of the row, so one jump in one match is enough to miss.
    table.below("fastest player, m/s", figures.fastestPlayer, 11);
    table.below("fastest ball, m/s", figures.fastestBall, 45);

    const double open = table.play(makeSide(80, kNoDefenders), makeSide()).mean(1, Goals);
    // The total covers both sides, so half of it is what one ordinary eleven concedes. With 2.8
    // goals a match the limit is 1.5 * 1.4 = 2.1.
    table.above("goals against an eleven without defenders", open, 1.5 * figures.total(Goals) / 2);
}

void levels(Table& table) {
    for (const int level : {60, 100}) {
        printScores(table, fmt::format("level {}", level), table.play(makeSide(level), makeSide(level)));
    }
    printScores(table, "specialists in mixed formations", table.play([](int match) {
        const std::array formations{k442, k433, k352, k4231};
        const auto pick = [&](int turn) {
            return makeSpecialists(formations[static_cast<std::size_t>(turn) % formations.size()]);
        };
        // One side changes formation each match and the other every fourth, so 16 matches in a row
        // cover all 16 pairings. Match 6 sets formation 6 % 4 = 2 against 6 / 4 = 1.
        return Sides{pick(match), pick(match / 4)};
    }));
}

double completion(const Figures& figures, int team) {
    return figures.share(team, Completed, Passes);
}

void strength(Table& table) {
    // The stronger side is always team 0 here, and the figures below read index 0 as its own.
    const Figures close = table.play(makeSide(100), makeSide(90));
    table.within("100 against 90: wins, %", close.mean(0, Won), 48, 60);
    table.within("100 against 90: possession, %", close.mean(0, Possession), 50, 56);
    const Figures mismatch = table.play(makeSide(100), makeSide(62));
    table.within("100 against 62: wins, %", mismatch.mean(0, Won), 80, 92);
    table.within("100 against 62: possession, %", mismatch.mean(0, Possession), 55, 65);
    // The difference of two percentages, in points: 82 % against 76 % is 6 and meets the limit.
    table.atLeast("100 against 62: pass completion ahead, points",
                  completion(mismatch, 0) - completion(mismatch, 1), 5);
    table.within("100 against 62: shots on target, %", mismatch.share(0, OnTarget, Shots), 35, 60);
}

/// A tactic's own measure, and which way it must move.
struct Effect {
    std::string_view what;
    // Compared between the two teams of the same matches, so the measure must be one that is
    // recorded for both sides.
    Measure measure;
    bool rises;
};

/// Team 0 has the tactic and team 1 does not.
void printEffect(Table& table, std::string_view tactic, const Effect& effect, const Figures& figures) {
    const std::string name = fmt::format("{}: {}", tactic, effect.what);
    // Both comparisons are strict, so a tactic that leaves the two sides exactly level counts as
    // missed.
    if (effect.rises) {
        table.above(name, figures.mean(0, effect.measure), figures.mean(1, effect.measure));
    } else {
        table.below(name, figures.mean(0, effect.measure), figures.mean(1, effect.measure));
    }
}

template <typename Style>
void printStyle(Table& table, Style style, std::string_view name, std::optional<Effect> effect = {}) {
    // Must equal the number of values in each style enum, which have to run from 0 without gaps,
    // or the cast below gives a value that is no style.
    constexpr int kStyles = 5;
    const Figures figures = table.play([style](int match) {
        const auto other =
            static_cast<Style>((static_cast<int>(style) + 1 + match % (kStyles - 1)) % kStyles);
        return Sides{with(makeSide(), style), with(makeSide(), other)};
    });
    if (effect) printEffect(table, name, *effect, figures);
    // An upper limit alone: no style may beat the mix of the others too often, but a weak one does
    // not miss here.
    table.below(fmt::format("{}: decided matches won against the others, %", name), shareOfDecided(figures),
                60);
}

void styles(Table& table) {
    // The balanced styles have no measure of their own to move, so only their share of wins is
    // judged.
    printStyle(table, AttackStyle::Balanced, "balanced attack");
    printStyle(table, AttackStyle::CounterAttack, "counter-attack",
               Effect{"speed on the break", BreakSpeed, true});
    printStyle(table, AttackStyle::ThroughTheMiddle, "through the middle",
               Effect{"ball on the wings, %", BallOnWings, false});
    printStyle(table, AttackStyle::WingPlay, "wing play", Effect{"ball on the wings, %", BallOnWings, true});
    printStyle(table, AttackStyle::LongBall, "long ball", Effect{"length of a pass", PassLength, true});
    printStyle(table, DefenseStyle::Balanced, "balanced defence");
    printStyle(table, DefenseStyle::ManMarking, "man marking",
               Effect{"metres from marker to man", MarkingGap, false});
    printStyle(table, DefenseStyle::Zonal, "zonal", Effect{"metres from the middle", DefenceWidth, false});
    printStyle(table, DefenseStyle::HighPress, "high press",
               Effect{"back line, metres from goal", DefenceHeight, true});
    printStyle(table, DefenseStyle::DeepBlock, "deep block",
               Effect{"back line, metres from goal", DefenceHeight, false});
}

void instructions(Table& table) {
    using Instruction = ePlayerInstruction;
    struct Row {
        std::string_view name;
        Instruction instruction;
        // Team 0 plays with this digit and team 1 with the other one. The effect's direction is
        // that of going from otherDigit to digit, so where 1 stands against 5, "rises" means that
        // 1 gives the higher figure.
        int digit;
        int otherDigit;
        Effect effect;
    };
    // clang-format off
    constexpr std::array<Row, 18> kRows{{
        {"attack line height", Instruction::AttackLineHeight,  1, 5, {"metres ahead of the ball", AttackHeight, true}},
        {"attack line width",  Instruction::AttackLineWidth,   1, 5, {"metres from the middle", AttackWidth, true}},
        {"dribbling",          Instruction::DribbleRating,     3, 1, {"ball at a player's feet, %", TimeOnBall, true}},
        {"attack direction",   Instruction::AttackDirection,   1, 2, {"ball on the left, %", BallToLeft, true}},
        {"through passes",     Instruction::ThroughPassRating, 3, 1, {"played", ThroughBalls, true}},
        {"crosses",            Instruction::CrossRating,       3, 1, {"played", Crosses, true}},
        {"cross from",         Instruction::CrossFrom,         1, 2, {"metres from the byline", CrossOrigin, false}},
        {"cross to",           Instruction::CrossTo,           1, 2, {"metres towards the near post", CrossToNearPost, true}},
        {"pass type",          Instruction::PassType,          4, 1, {"length of a pass", PassLength, true}},
        {"overlaps",           Instruction::OverlapRating,     3, 1, {"players on one, %", Overlapping, true}},
        {"defence height",     Instruction::DefenseLineHeight, 1, 5, {"back line, metres from goal", DefenceHeight, true}},
        {"defence width",      Instruction::DefenseLineWidth,  1, 5, {"metres from the middle", DefenceWidth, true}},
        {"counter-attack",     Instruction::CounterAttack,     2, 1, {"speed on the break", BreakSpeed, true}},
        {"defence tempo",      Instruction::DefenseTempo,      4, 1, {"speed of the press", PressSpeed, true}},
        {"defence type",       Instruction::DefenseType,       2, 1, {"metres from marker to man", MarkingGap, false}},
        {"press range",        Instruction::PressRange,        5, 1, {"players pressing, %", Pressing, true}},
        {"tackling",           Instruction::Tackle,            3, 1, {"tackles tried", Tackles, true}},
        {"offside trap",       Instruction::OffsideTrap,       2, 1, {"opponents caught", OffsidesWon, true}},
    }};
    // clang-format on
    for (const Row& row : kRows) {
        // The two sides differ in this one instruction, so a gap between their measures can be put
        // down to it.
        const Figures figures = table.play(with(makeSide(), row.instruction, row.digit),
                                           with(makeSide(), row.instruction, row.otherDigit));
        printEffect(table, fmt::format("{} {} against {}", row.name, row.digit, row.otherDigit), row.effect,
                    figures);
    }
}

/// The share of the rivals' passes that one side cut out.
double intercepted(const Figures& figures, int team) {
    // The rivals' passes are the base, so a side does not look better merely because its rivals
    // pass more: 8 interceptions of 50 passes are 16 %. Without any passes the share is 0.
    const double passes = figures.mean(1 - team, Passes);
    return passes > 0 ? 100 * figures.mean(team, Interceptions) / passes : 0;
}

/// One ability's own measure, for one side, and which way it must move with the ability.
struct AbilityEffect {
    std::string_view what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing, and it
    // lets the table be constexpr. An ability that shows in the rivals' play reads index 1 - team,
    // and then usually has to fall.
    double (*of)(const Figures&, int team);
    bool rises;
};

// clang-format off
constexpr std::array<AbilityEffect, static_cast<std::size_t>(eAbilType::End)> kAbilityEffects{{
    {"shots on target from the box, %", [](const Figures& f, int t) { return f.share(t, OnTargetInBox, ShotsInBox); }, true},
    {"shots on target from distance, %", [](const Figures& f, int t) { return f.share(t, OnTargetFromDistance, ShotsFromDistance); }, true},
    {"rivals' tackles won, %", [](const Figures& f, int t) { return f.share(1 - t, TacklesWon, Tackles); }, false},
    {"chance of a shot, %", [](const Figures& f, int t) { return f.mean(t, ShotChance); }, true},
    {"times caught offside", [](const Figures& f, int t) { return f.mean(1 - t, OffsidesWon); }, false},
    {"pace when behind, m/s", [](const Figures& f, int t) { return f.mean(t, PaceWhenBehind); }, true},
    {"metres from marker to man", [](const Figures& f, int t) { return f.mean(t, MarkingGap); }, false},
    {"tackles won, %", [](const Figures& f, int t) { return f.share(t, TacklesWon, Tackles); }, true},
    {"rivals' shots from the box", [](const Figures& f, int t) { return f.mean(1 - t, ShotsInBox); }, false},
    {"rivals' passes intercepted, %", [](const Figures& f, int t) { return intercepted(f, t); }, true},
    {"tackles tried", [](const Figures& f, int t) { return f.mean(t, Tackles); }, true},
    {"rivals' shots late in the match", [](const Figures& f, int t) { return f.mean(1 - t, ShotsLate); }, false},
    {"first touches lost, % of passes received", [](const Figures& f, int t) { return f.share(t, Miscontrols, Completed); }, false},
    {"pass completion, %", [](const Figures& f, int t) { return f.share(t, Completed, Passes); }, true},
    {"crosses that find a team-mate, %", [](const Figures& f, int t) { return f.share(t, CrossesCompleted, Crosses); }, true},
    {"duels in the air won, %", [](const Figures& f, int t) { return f.share(t, AerialDuelsWon, AerialDuels); }, true},
    {"first touches lost, % of passes received", [](const Figures& f, int t) { return f.share(t, Miscontrols, Completed); }, false},
    {"metres from back to front when defending", [](const Figures& f, int t) { return f.mean(t, BlockLength); }, false},
    {"loose balls won, %", [](const Figures& f, int t) { return f.share(t, LooseBallsWon, LooseBalls); }, true},
    {"degrees a second that a runner turns", [](const Figures& f, int t) { return f.mean(t, TurnRate); }, true},
    {"rivals' tackles won, %", [](const Figures& f, int t) { return f.share(1 - t, TacklesWon, Tackles); }, false},
    {"duels in the air won, %", [](const Figures& f, int t) { return f.share(t, AerialDuelsWon, AerialDuels); }, true},
    {"long races for a loose ball won, %", [](const Figures& f, int t) { return f.share(t, LongRacesWon, LongRaces); }, true},
    {"pace late in the match, m/s", [](const Figures& f, int t) { return f.mean(t, PaceLate); }, true},
    {"saves let back into play, %", [](const Figures& f, int t) { return f.share(t, Spills, Catches); }, false},
    {"rivals' goals from close in, % of shots", [](const Figures& f, int t) { return f.share(1 - t, CloseGoals, CloseShots); }, false},
    {"crosses claimed", [](const Figures& f, int t) { return f.mean(t, CrossesClaimed); }, true},
    {"back line's spread in depth, metres", [](const Figures& f, int t) { return f.mean(t, BackLineSpread); }, false},
    {"rivals' goals, % of shots on target", [](const Figures& f, int t) { return f.share(1 - t, Goals, OnTarget); }, false},
    {"metres of a keeper's kick", [](const Figures& f, int t) { return f.mean(t, KeeperKickLength); }, true},
}};
// Matched with kAbilityEffects by position, and both with the values of eAbilType. A new or moved
// ability has to change in both tables at the same place, or a row tests one ability under
// another's name.
constexpr std::array<std::string_view, kAbilityEffects.size()> kAbilityNames{
    "finishing", "shooting", "dribbling", "decisions", "off the ball", "determination",
    "marking", "tackling", "positioning", "anticipation", "aggression", "concentration",
    "trapping", "passing", "crossing", "heading", "technique", "leadership",
    "acceleration", "agility", "balance", "strength", "speed", "stamina",
    "handling", "one-on-ones", "aerial play", "communication", "reflexes", "goal kicks"};
// clang-format on

/// The side with one ability at `level`: for its keeper alone if it is a keeper's, otherwise for its eleven.
Side withAbility(Side side, eAbilType ability, int level) {
    // Relies on the enum's order: the keeper's abilities must come last, from GK_Handling on.
    const bool keepers = ability >= eAbilType::GK_Handling;
    for (std::size_t slot = 0; slot < kStarters; ++slot) {
        const bool keeper = side.tactics.krgPlayer[slot].kPosition.byY == static_cast<int>(eFmtVertical::GK);
        // An ability changes only for the men it belongs to: handling for the one keeper slot,
        // passing for the outfield slots and not the keeper. Players beyond the first kStarters
        // keep their level.
        if (keepers == keeper) side.players[slot].aiAbility[static_cast<std::size_t>(ability)] = level;
    }
    return side;
}

/// Each ability at 100 against 45, sides otherwise equal: its own measure, and the goals that it is worth.
void abilities(Table& table) {
    constexpr int kHigh = 100;
    constexpr int kLow = 45;
    for (std::size_t i = 0; i < kAbilityEffects.size(); ++i) {
        const auto ability = static_cast<eAbilType>(i);
        const Side high = withAbility(makeSide(), ability, kHigh);
        const Side low = withAbility(makeSide(), ability, kLow);
        // The sides change places in every other match, so an advantage of either index cancels
        // out and the gap in goals comes from the ability. The result still has the high side as
        // team 0.
        const Figures figures = table.play([&](int) { return Sides{high, low}; }, true);
        const AbilityEffect& effect = kAbilityEffects[i];
        const std::string name = fmt::format("{}: {}", kAbilityNames[i], effect.what);
        if (effect.rises) {
            table.above(name, effect.of(figures, 0), effect.of(figures, 1));
        } else {
            table.below(name, effect.of(figures, 0), effect.of(figures, 1));
        }
        // Limited at both ends: an ability must be worth something, yet none may decide matches by
        // itself. Scoring 1.7 and conceding 1.3 gives 0.4, which is within the range.
        table.within(fmt::format("{}: goals it is worth a match", kAbilityNames[i]),
                     figures.mean(0, Goals) - figures.mean(1, Goals), 0.15, 0.8);
    }
}

// Plays its matches one after another on the calling thread, outside play(), so it depends on
// neither the number of matches a row nor the threads, and it uses up none of the rows' seeds.
void cost(Table& table) {
    constexpr int kMatches = 50;
    constexpr float kClientStep = 0.024f;
    // The sides are built before the counter is read, so what they allocate is not charged to the
    // matches.
    const Sides sides{makeSide(), makeSide()};
    const long allocationsBefore = allocations;
    // The clock adds up the CPU time of the whole process, so no other thread may be at work
    // meanwhile.
    const double spent = bench::timed(CLOCK_PROCESS_CPUTIME_ID, [&] {
        for (std::uint64_t seed = 0; seed < kMatches; ++seed) {
            // Setting up the match lies inside the measured part, so its time and its allocations
            // count too.
            Match match(sides, seed);
            while (!match.gameState().bGameOver) match.update(kClientStep);
        }
    });
    const auto allocated = static_cast<double>(allocations - allocationsBefore);
    table.atMost("CPU a match, ms (aiming at 50)", spent / kMatches, 150);
    // The total over all 50 matches, not a mean, so a single allocation in one of them is a miss.
    table.none("allocations", allocated);
}

/// The cores that this process may run on, which `taskset` can make fewer than the machine's.
int usableCores() {
    cpu_set_t cores;
    // The call fails when the kernel's mask is larger than cpu_set_t. The fallback may itself
    // return 0 if the number is not known, and main then turns it away with the usage line.
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return static_cast<int>(std::thread::hardware_concurrency());
    return CPU_COUNT(&cores);
}

}  // namespace
}  // namespace ozm::starvane

int main(int count, char** arguments) {
    using namespace ozm::starvane;
    // atoi gives 0 for text that is no number, so such an argument ends at the check below.
    const int matches = count > 1 ? std::atoi(arguments[1]) : 1000;
    const int threads = count > 2 ? std::atoi(arguments[2]) : usableCores();
    const std::string_view only = count > 3 ? arguments[3] : "";
    if (matches < 1 || threads < 1) {
        fmt::print(stderr, "usage: bench-engine [MATCHES_PER_ROW [THREADS [SECTION]]]\n");
        return EXIT_FAILURE;
    }

    // Run in this order, which also fixes the seeds that each section gets in a full run. Leaving
    // out the section argument runs all of them.
    const std::pair<std::string_view, void (*)(Table&)> sections[]{
        {"cost", cost},     {"equals", equalSides},         {"levels", levels},      {"strength", strength},
        {"styles", styles}, {"instructions", instructions}, {"abilities", abilities}};
    Table table(matches, threads);
    fmt::print("The match engine, {} matches a row\n", matches);
    for (const auto& [name, print] : sections) {
        // The name must match in full; one that fits no section runs nothing and ends with 0
        // missed.
        if (!only.empty() && name != only) continue;
        table.heading(name);
        print(table);
    }
    table.printMisses();
}
