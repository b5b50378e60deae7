#include <gtest/gtest.h>

#include <functional>

#include "starvane/Match.hpp"
#include "starvane/Sides.hpp"

namespace ozm::starvane {
namespace {

using Sides = std::array<Side, kTeams>;

constexpr float kClientStep = 0.024f;
constexpr int kMatches = 8;
// The rows are seeded matches, whose luck changes with every change to the engine's play. Each row watches
// enough of them, for a measure large enough beside their luck, to show its ability from whichever seed they
// start.
constexpr std::uint64_t kFirstSeed = 160;

/// A side with one ability at `level`: for the keeper alone if it is a keeper's, otherwise for the eleven.
Side withAbility(eAbilType ability, int level) {
    Side side = makeSide();
    const bool keepers = ability >= eAbilType::GK_Handling;
    for (std::size_t slot = 0; slot < kStarters; ++slot) {
        const bool keeper = side.tactics.krgPlayer[slot].kPosition.byY == static_cast<int>(eFmtVertical::GK);
        if (keepers == keeper) side.players[slot].aiAbility[static_cast<std::size_t>(ability)] = level;
    }
    return side;
}

using Sums = std::array<double, kTeams>;
/// Adds to the sums of each side what it sees of the world after a step, and whether that ended the match.
using Look = std::function<void(const World&, bool over, Sums&)>;

/// Seeded matches of a side with the ability at the top against one with it well below the level of the
/// match.

Sums goodAgainstPoor(eAbilType ability, const Look& look, int matches = kMatches) {
    Sums sums{};
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + matches; ++seed) {
        Match match(Sides{withAbility(ability, 100), withAbility(ability, 45)}, seed);
        while (!match.gameState().bGameOver) {
            match.update(kClientStep);
            look(match.world(), match.gameState().bGameOver, sums);
        }
    }
    return sums;
}

/// Adds a match's mean for each side to `means`: its `sums` over its `counts`, nought where it counted none.
void addMeans(Sums& means, const Sums& sums, const Sums& counts) {
    for (std::size_t side = 0; side < kTeams; ++side) means[side] += sums[side] / std::max(1.0, counts[side]);
}

/// Adds to each side's sum and count what it sees of the world after a step.
using Count = std::function<void(const World&, Sums& sums, Sums& counts)>;

/// Each side's sum over its count in each match, as `count` gathers them step by step.
Look matchMeans(Count count) {
    struct Seen {
        Sums sums{};
        Sums counts{};
    };
    return [count = std::move(count), seen = Seen{}](const World& world, bool over, Sums& means) mutable {
        count(world, seen.sums, seen.counts);
        if (!over) return;
        addMeans(means, seen.sums, seen.counts);
        seen = Seen{};
    };
}

/// One part of the tally of each side as a share of another, both summed over all the matches, so that a
/// match with few of them counts only for those few.
Look shareOf(int Tally::*part, int Tally::*whole) {
    return
        [part, whole, parts = Sums{}, wholes = Sums{}](const World& world, bool over, Sums& shares) mutable {
            if (!over) return;
            for (const Team& team : world.teams) {
                const auto side = static_cast<std::size_t>(team.index);
                parts[side] += team.tally.*part;
                wholes[side] += team.tally.*whole;
                shares[side] = parts[side] / std::max(1.0, wholes[side]);
            }
        };
}

/// One part of the tally of each side, over whole matches.
Look countOf(int Tally::*part) {
    return [part](const World& world, bool over, Sums& counts) {
        if (!over) return;
        for (const Team& team : world.teams) counts[static_cast<std::size_t>(team.index)] += team.tally.*part;
    };
}

/// The same share of the rivals' tally, counted for the side that they play against.
Look rivalsShareOf(int Tally::*part, int Tally::*whole) {
    return [own = shareOf(part, whole)](const World& world, bool over, Sums& shares) {
        if (!over) return;
        Sums theirs{};
        own(world, over, theirs);
        shares = {theirs[1], theirs[0]};
    };
}

/// The mean of what `measure` finds of those players of each side whom `counts`, over the steps of a whole
/// match in which the side has any such players: a side that has them less often is not thereby found to
/// have less of it.
Look meanOver(bool (*counts)(const World&, const Player&), float (*measure)(const World&, const Player&)) {
    return matchMeans([counts, measure](const World& world, Sums& sums, Sums& steps) {
        for (const Team& team : world.teams) {
            float sum = 0;
            int players = 0;
            for (const Player& player : team.players) {
                if (!counts(world, player)) continue;
                sum += measure(world, player);
                ++players;
            }
            if (players == 0) continue;
            const auto side = static_cast<std::size_t>(team.index);
            sums[side] += sum / static_cast<float>(players);
            ++steps[side];
        }
    });
}

bool outfield(const World&, const Player& player) {
    return !player.isKeeper;
}

float strayed(const World&, const Player& player) {
    return length(player.roam);
}

/// The mean speed at which the shots of each side leave the boot, over all of them in all the matches: a
/// header goes only as hard as his heading sends it, and a match of few shots counts only for those few.
Look shotSpeed() {
    struct Seen {
        float lastKick = -1;
        Sums speeds{};
        Sums shots{};
    };
    return [seen = Seen{}](const World& world, bool over, Sums& means) mutable {
        const Flight& flight = world.flight;
        if (flight.began != seen.lastKick && flight.kick.kind == KickKind::Shot && flight.sender) {
            seen.lastKick = flight.began;
            if (flight.sender->action.type != eAnimStateType::HEADING) {
                const auto team = static_cast<std::size_t>(flight.sender->team);
                seen.speeds[team] += world.ball.speed();
                ++seen.shots[team];
            }
        }
        if (!over) return;
        // The next match's clock starts again.
        seen.lastKick = -1;
        for (std::size_t side = 0; side < kTeams; ++side)
            means[side] = seen.speeds[side] / std::max(1.0, seen.shots[side]);
    };
}

/// How far ahead of a running carrier the ball is, on the mean, over whole matches.
Look dribblersReach() {
    return matchMeans([](const World& world, Sums& metres, Sums& steps) {
        constexpr float kRunning = 4;
        const Player* carrier = world.carrier;
        if (carrier && world.grip == Grip::Feet && length(carrier->vel) > kRunning) {
            const auto team = static_cast<std::size_t>(carrier->team);
            metres[team] += distance(carrier->pos, world.ball.pos);
            ++steps[team];
        }
    });
}

/// The share of each side's keeper's kicks and throws that a rival is first to in the keeper's own half, over
/// whole matches.
Look keepersBallsLost() {
    struct Seen {
        float lastKick = -1;
        const Player* kicker = nullptr;
        Sums lost{};
        Sums kicks{};
    };
    return [seen = Seen{}](const World& world, bool over, Sums& shares) mutable {
        const auto settle = [&](const Player& toucher) {
            const Team& own = world.teamOf(*seen.kicker);
            if (toucher.team != own.index && own.view(world.ball.pos).x < 0)
                ++seen.lost[static_cast<std::size_t>(own.index)];
            seen.kicker = nullptr;
        };
        const Flight& flight = world.flight;
        if (flight.sender && flight.began != seen.lastKick) {
            seen.lastKick = flight.began;
            if (seen.kicker && flight.sender != seen.kicker) settle(*flight.sender);
            if (flight.sender->isKeeper && flight.kick.isPass()) {
                seen.kicker = flight.sender;
                ++seen.kicks[static_cast<std::size_t>(flight.sender->team)];
            }
        } else if (seen.kicker && world.carrier && world.carrier != seen.kicker) {
            settle(*world.carrier);
        }
        if (!over) return;
        addMeans(shares, seen.lost, seen.kicks);
        seen = Seen{};
    };
}

/// How much room the forward players of a side have about them while a team-mate has the ball at his feet,
/// on the mean, over whole matches: a loose ball or one in flight draws everyone to it, whatever their
/// movement.
Look roomOnTheBall() {
    return matchMeans([](const World& world, Sums& metres, Sums& players) {
        const Player* carrier = world.carrier;
        if (!carrier || world.grip != Grip::Feet) return;
        const auto team = static_cast<std::size_t>(carrier->team);
        for (const Player& player : world.team(carrier->team).players) {
            if (player.isKeeper || &player == carrier || player.orders.station.advance < 0.5f) continue;
            metres[team] += world.rivalsOf(player).gapAt(player.pos);
            ++players[team];
        }
    });
}

/// The seconds from a ball into space being played until the man whom it was meant for goes for it, on the
/// mean, over whole matches.
Look secondsToGoForIt() {
    struct Seen {
        float lastKick = -1;
        const Player* meantFor = nullptr;
        Sums seconds{};
        Sums balls{};
    };
    return [seen = Seen{}](const World& world, bool over, Sums& means) mutable {
        const Flight& flight = world.flight;
        const Kick& kick = flight.kick;
        const bool intoSpace = kick.kind == KickKind::ThroughBall || kick.kind == KickKind::Cross;
        if (flight.began != seen.lastKick && !world.carrier && flight.sender && kick.receiver && intoSpace) {
            seen.lastKick = flight.began;
            seen.meantFor = kick.receiver;
        }
        if (world.carrier || flight.began != seen.lastKick) seen.meantFor = nullptr;
        const Player* runner = seen.meantFor;
        if (runner && world.chasers[static_cast<std::size_t>(runner->team)] == runner &&
            runner->intent.strategy == eAIStrategy::BallChase) {
            const auto team = static_cast<std::size_t>(runner->team);
            seen.seconds[team] += world.time - flight.began;
            ++seen.balls[team];
            seen.meantFor = nullptr;
        }
        if (!over) return;
        addMeans(means, seen.seconds, seen.balls);
        seen = Seen{};
    };
}

/// The mean speed of the outfield players whom `counts`, over all the steps of all the matches: a side that
/// has them in fewer matches is not thereby found to have less of it.
Look paceOf(bool (*counts)(const World&, const Player&)) {
    struct Seen {
        Sums speeds{};
        Sums steps{};
    };
    return [counts, seen = Seen{}](const World& world, bool over, Sums& means) mutable {
        for (const Team& team : world.teams) {
            const auto side = static_cast<std::size_t>(team.index);
            for (const Player& player : team.players) {
                if (player.isKeeper || !counts(world, player)) continue;
                seen.speeds[side] += length(player.vel);
                ++seen.steps[side];
            }
        }
        if (!over) return;
        for (std::size_t side = 0; side < kTeams; ++side)
            means[side] = seen.speeds[side] / std::max(1.0, seen.steps[side]);
    };
}

/// A marker in the last thirty metres before his own goal, where a man left room turns and shoots.
bool markingNearGoal(const World& world, const Player& player) {
    constexpr float kNearGoal = 30;
    return player.intent.strategy == eAIStrategy::MarkPlayer &&
           distance(world.teamOf(player).view(player.pos), kOwnGoal) < kNearGoal;
}

bool behind(const World& world, const Player& player) {
    return world.teamOf(player).tally.goals < world.rivalsOf(player).tally.goals;
}

bool tired(const World&, const Player& player) {
    constexpr float kTired = 0.7f;
    return player.energy < kTired;
}

/// Of the shots that each side's keeper lets back into play, the share that a rival is first to touch while
/// it is still loose, whether he shoots it first time or brings it under control, over all the matches.
Look spillsToRivals() {
    constexpr float kStillLoose = 2;  // seconds; a restart takes longer
    struct Seen {
        std::array<int, kTeams> spills{};
        const Player* keeper = nullptr;  ///< whose spill is loose
        float spilledAt = 0;
        Sums spilled{};
        Sums reached{};
    };
    return [seen = Seen{}](const World& world, bool over, Sums& shares) mutable {
        for (const Team& team : world.teams) {
            const auto side = static_cast<std::size_t>(team.index);
            if (team.tally.spills == seen.spills[side]) continue;
            seen.spills[side] = team.tally.spills;
            ++seen.spilled[side];
            seen.keeper = &team.keeper();
            seen.spilledAt = world.time;
        }
        const Player* keeper = seen.keeper;
        if (keeper && world.lastToTouch != keeper) {
            if (world.lastToTouch->team != keeper->team)
                ++seen.reached[static_cast<std::size_t>(keeper->team)];
            seen.keeper = nullptr;
        } else if (keeper && (world.carrier || world.call || world.time > seen.spilledAt + kStillLoose)) {
            seen.keeper = nullptr;
        }
        if (!over) return;
        // The next match's players are others, and their tallies start again.
        seen.spills = {};
        seen.keeper = nullptr;
        for (std::size_t side = 0; side < kTeams; ++side)
            shares[side] = seen.reached[side] / std::max(1.0, seen.spilled[side]);
    };
}

TEST(Abilities, EachShowsInThePlayThatItNames) {
    struct Row {
        const char* what;
        eAbilType ability;
        Look look;
        bool rises;       ///< with the ability
        double by = 1.1;  ///< at least, from the poor side to the good one
        int matches = kMatches;
    };
    const Row rows[]{
        {"tackles won", Def_Tackle, shareOf(&Tally::tacklesWon, &Tally::tackles), true},
        // A side goes into a tackle only eight times or so a match, and balance tells only in those that
        // reach the ball: too few in a handful of matches to show it beside the luck of the others.
        {"rivals' tackles that win the ball off a well-balanced side", Phy_Balance,
         rivalsShareOf(&Tally::tacklesWon, &Tally::tackles), false, 1.1, 5 * kMatches},
        // Like tackles, too few duels in the air in a handful of matches.
        {"duels in the air won", Phy_Strength, shareOf(&Tally::aerialDuelsWon, &Tally::aerialDuels), true,
         1.1, 3 * kMatches},
        // A keeper gets his hands to only two shots or so a match.
        {"shots that slip out of the keeper's hands", GK_Handling, shareOf(&Tally::spills, &Tally::catches),
         false, 1.1, 3 * kMatches},
        // In a handful of matches between equals a side may hardly ever be behind.
        {"pace of a side that is behind", Att_Determination, paceOf(behind), true, 1.1, 3 * kMatches},
        {"pace of a tired player", Att_Determination, paceOf(tired), true, 1.05},
        {"speed of a shot struck with the foot", Att_Shoot, shotSpeed(), true},
        {"metres from a dribbler to the ball", Att_Dribble, dribblersReach(), false},
        // A keeper gives the ball away in his own half only a few times a match.
        {"keeper's kicks and throws that a rival wins in his own half", GK_GoalKick, keepersBallsLost(),
         false, 1.1, 3 * kMatches},
        {"players left offside when the ball is played", Att_Offtheball,
         meanOver(outfield, [](const World&, const Player& player) { return player.offside ? 1.0f : 0.0f; }),
         false},
        // The room that his movement makes varies too much from match to match for a handful of them.
        {"metres from a forward player to the nearest opponent while a team-mate has the ball at his feet",
         Att_Offtheball, roomOnTheBall(), true, 1.1, 6 * kMatches},
        {"seconds until a runner goes for a ball into space meant for him", Att_Offtheball,
         secondsToGoForIt(), false},
        {"players who have switched off", Def_Concentration,
         meanOver(outfield, [](const World& world,
                               const Player& player) { return player.lapsed(world.time) ? 1.0f : 0.0f; }),
         false},
        // Only near his goal does a poor marker stand well off his man, and play is there only now and then.
        {"metres from a marker near his goal to the nearest man", Def_Marking,
         meanOver(markingNearGoal,
                  [](const World& world, const Player& player) {
                      return world.rivalsOf(player).gapAt(player.pos);
                  }),
         false, 1.1, 2 * kMatches},
        {"metres by which a player misjudges his place", Def_Positioning, meanOver(outfield, strayed), false,
         1.6},
        {"metres by which a player of a well-led side misjudges his place", Tec_Leadership,
         meanOver(outfield, strayed), false},
        {"metres by which the back line misjudges its place, with the keeper's calls", GK_Communication,
         meanOver([](const World&, const Player& player) { return player.orders.row == eFmtVertical::DF; },
                  strayed),
         false},
    };
    for (const Row& row : rows) {
        const auto [good, poor] = goodAgainstPoor(row.ability, row.look, row.matches);
        if (row.rises) {
            EXPECT_GT(good, row.by * poor) << row.what;
        } else {
            EXPECT_LT(row.by * good, poor) << row.what;
        }
    }
}

TEST(Abilities, AKeeperGoodInTheAirClaimsTheCrossesThatAPoorOneLeaves) {
    // A keeper claims a cross or two a match, too few for the handful of matches of the other rows.
    constexpr int kMatchesOfCrosses = 40;
    constexpr double kHowManyMore = 3;
    const auto [good, poor] =
        goodAgainstPoor(GK_AerialAbility, countOf(&Tally::crossesClaimed), kMatchesOfCrosses);
    EXPECT_GT(good, kHowManyMore * poor);
}

TEST(Abilities, ABallThatAPoorKeeperSpillsIsAChanceForTheForwardsWhoFollowTheShotIn) {
    constexpr int kMatchesOfSpills = 100;
    const auto [good, poor] = goodAgainstPoor(GK_Handling, spillsToRivals(), kMatchesOfSpills);
    // A keeper this poor drops the ball at his feet, where only a forward who has followed the shot in is in
    // time for it, and he is there for a good share of them.
    constexpr double kChance = 1.0 / 3;
    EXPECT_GT(poor, kChance);
}

TEST(Abilities, AClumsyTacklerFoulsMoreButNotInNearlyEveryTackle) {
    // A side goes into a tackle only eight times or so a match: a thousand tackles take over a hundred.
    constexpr int kMatchesOfTackles = 120;
    const auto [good, poor] =
        goodAgainstPoor(Def_Tackle, shareOf(&Tally::fouls, &Tally::tackles), kMatchesOfTackles);
    EXPECT_GT(poor, 1.5 * good);
    EXPECT_LT(poor, 0.65);
}

}  // namespace
}  // namespace ozm::starvane
