/*
 * Plays whole matches between made-up sides and checks what a client would see: the order of
 * states, the score and statistics, line-ups, movement, set pieces and the effect of orders and
 * abilities. Several tests go through playOut(), which steps a match to its end and shows the
 * caller the state before and after each step. changesPlay() instead runs two matches from one
 * seed side by side and looks for the ball to part ways. The seeds are fixed, so the thresholds
 * are tried on the same matches in every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "starvane/Match.hpp"
#include "starvane/Sides.hpp"

namespace ozm::starvane {
namespace {

using enum ePlayState;
using Sides = std::array<Side, kTeams>;

constexpr float kClientStep = 0.024f;

Vec onGrass(const std::array<float, 3>& point) {
    return {point[0], point[2]};
}

sPlayerData playerOf(const Match& match, int number) {
    return match.playerData(number / kSquadSize, number % kSquadSize);
}

/// Plays a match out, calling `look` with the game state before and after each step.
template <typename Look>
sGameState playOut(Match& match, Look look) {
    sGameState state = match.gameState();
    while (!state.bGameOver) {
        const sGameState before = state;
        match.update(kClientStep);
        state = match.gameState();
        look(before, state);
    }
    return state;
}

TEST(Match, GoesThroughItsStatesInTheOrderThatTheClientExpects) {
    // A state without an entry, such as ThrowIn or Celemony, may lead to PlayIng and nothing else;
    // the check below falls back on that.
    const std::map<ePlayState, std::set<ePlayState>> mayFollow{
        {BeforeKickOff, {PlayIng}},
        {PlayIng, {Goal, ThrowIn, Corners, GoalKick, GK_Catch, Whistle, Offside, HalfTimeScene, GameOver}},
        {Goal, {Celemony}},
        {Whistle, {FreeKick, PenaltyKick}},
        {Offside, {IndirectFreeKick}},
        {HalfTimeScene, {HalfTime}},
        {HalfTime, {BeforeKickOff}}};
    std::set<ePlayState> seen;

    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        Match match(Sides{makeSide(), makeSide(80, k433)}, seed);
        float lasted = 0;
        const sGameState last = playOut(match, [&](const sGameState& before, const sGameState& now) {
            ASSERT_GE(now.iMin * 60 + now.iSec, before.iMin * 60 + before.iSec);
            lasted += kClientStep;
            if (now.ePlayMode == before.ePlayMode) return;
            const auto next = mayFollow.find(before.ePlayMode);
            ASSERT_TRUE(next == mayFollow.end() ? now.ePlayMode == PlayIng
                                                : next->second.contains(now.ePlayMode));
            // The step that changes the state is counted as well, so a state needs at least 21
            // steps of 0.024, about 0.504 seconds, and by the next line a goal may last at most
            // 133, about 3.19.
            ASSERT_GE(lasted, 0.5f);
            ASSERT_TRUE(before.ePlayMode != Goal || lasted < 3.2f);
            ASSERT_TRUE(now.ePlayMode != HalfTime || (now.iMin == 45 && now.bSecondHalf));
            seen.insert(now.ePlayMode);
            lasted = 0;
        });
        EXPECT_EQ(last.iMin, 90);
        EXPECT_GT(match.world().time, 300);
        EXPECT_LT(match.world().time, 420);
    }
    // The sixteen are BeforeKickOff, PlayIng, the nine that PlayIng leads to, Celemony, FreeKick,
    // PenaltyKick, IndirectFreeKick and HalfTime.
    EXPECT_EQ(seen.size(), 16u) << "every state that the engine uses comes up";
}

TEST(Match, GoalsAreScoredInTheRightNetAndTheStatisticsAddUp) {
    sGameState::Pair goals{};
    sGameState::Pair possession{};
    std::array<double, kTeams> passes{};
    std::array<double, kTeams> completed{};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Match match(Sides{makeSide(100), makeSide(62)}, seed);
        sGameState::Pair announced{};
        const sGameState last = playOut(match, [&](const sGameState& before, const sGameState& now) {
            if (now.ePlayMode != Goal || before.ePlayMode == Goal) return;
            const int team = now.mainPlayerIndex / kSquadSize;
            // Team 0 attacks towards minus x in the first half and the ends change after it: for
            // team 0 in the second half both sides of the comparison are true, so it attacks plus
            // x.
            const bool attacksMinusX = (team == 0) != static_cast<bool>(now.bSecondHalf);
            const auto ball = match.ballData().kPos;
            EXPECT_GT(attacksMinusX ? -ball[0] : ball[0], kGoalLine - 1);
            EXPECT_LT(std::abs(ball[2]), kPost);
            EXPECT_NE(now.assistPlayerIndex, now.mainPlayerIndex);
            EXPECT_TRUE(now.assistPlayerIndex == -1 || now.assistPlayerIndex / kSquadSize == team);
            // The pairs put team 0 second: its goals are counted at index 1 and team 1's at index
            // 0.
            ++announced[team == 0 ? 1 : 0];
        });

        EXPECT_EQ(last.iScore, announced);
        EXPECT_EQ(last.iPossetion[0] + last.iPossetion[1], 99);
        for (const std::size_t side : {0, 1}) {
            goals[side] += last.iScore[side];
            possession[side] += last.iPossetion[side];
            passes[side] += last.iPassAll[side];
            completed[side] += last.iPassSuccess[side];
            EXPECT_LE(last.iScore[side], last.iShootOnTarget[side]);
            EXPECT_LE(last.iShootOnTarget[side], last.iShootCount[side]);
            // Leaves room for a rate rounded to a whole number: 2 passes of 3 are 66.67 per cent,
            // shown as 67, which is 0.33 off, whereas cutting to 66 would be 0.67 off and fail.
            EXPECT_NEAR(last.iPassRate[side], 100.0 * last.iPassSuccess[side] / last.iPassAll[side], 0.51);
            EXPECT_LE(last.iTacklesSuccess[side], last.iTacklesAll[side]);
        }
        EXPECT_GT(playerOf(match, last.mainPlayerIndex).playerPoint, Player::kStartingRating);
    }
    EXPECT_GT(goals[1], 3 * goals[0]) << "the much better side is the user's";
    EXPECT_GT(possession[1], 1.2 * possession[0]) << "and it has more of the ball";
    EXPECT_GT(completed[1] / passes[1], completed[0] / passes[0] + 0.05) << "and gives it away less";
}

TEST(Match, LinesUpByTheGridWithTheKeeperFromTheLastRow) {
    Side user = makeSide();
    // Slot 6 now holds the keeper's cell and slot 0 an outfield one, so the keeper has to be found
    // by his cell and not by his slot.
    std::swap(user.tactics.krgPlayer[0], user.tactics.krgPlayer[6]);
    const Match match(Sides{user, makeSide()}, 1);

    EXPECT_GT(match.playerData(0, 6).kPos[0], kBoxLine);
    EXPECT_LT(match.playerData(1, 0).kPos[0], -kBoxLine);
    EXPECT_LT(match.playerData(0, 1).kPos[2], -15) << "column 0";
    EXPECT_GT(match.playerData(1, 1).kPos[2], 15);
    // A turn of -90 degrees about the vertical axis has the sine of -45 degrees, -0.707, as its y
    // component.
    EXPECT_NEAR(match.playerData(0, 6).kQuternion[1], -std::sqrt(0.5f), 0.01f) << "he faces -x";
    EXPECT_EQ(match.ballData().kPos, (std::array{0.0f, kBallRadius, 0.0f}));
}

TEST(Match, MovesSmoothlyAndKicksMeetTheBall) {
    Match match(Sides{makeSide(100), makeSide(40)}, 4);
    std::array<sPlayerData, kStarters> last{};
    std::array<bool, kStarters> windingUp{};
    Vec lastBall;
    int kicks = 0;
    playOut(match, [&](const sGameState& before, const sGameState& now) {
        const bool playing = before.ePlayMode == PlayIng && now.ePlayMode == PlayIng;
        const Vec ball = onGrass(match.ballData().kPos);
        // Play has to be on at both ends of the step, as the ball and the players may be placed
        // anew at a restart. The limit is 45 metres a second, or 1.08 metres in a step; the one
        // for players below comes to 0.264 metres.
        ASSERT_TRUE(!playing || distance(ball, lastBall) < 45 * kClientStep);
        lastBall = ball;
        for (int slot = 0; slot < kStarters; ++slot) {
            const sPlayerData player = match.playerData(0, slot);
            const sPlayerData previous = std::exchange(last[slot], player);
            ASSERT_TRUE(!playing ||
                        distance(onGrass(player.kPos), onGrass(previous.kPos)) < 11 * kClientStep);

            const bool kicking = player.eAnimState == eAnimStateType::KICK;
            // KICK together with MOVE_DRIBBLE arms the slot. The flag then holds through the rest
            // of the swing until iAnimParamEx is no longer negative, which marks the contact, and
            // any other animation clears it. Clearing it on contact makes each swing count once.
            if (!kicking || player.eAnimMove == eAnimMoveType::MOVE_DRIBBLE) windingUp[slot] = kicking;
            if (!windingUp[slot] || player.iAnimParamEx < 0) continue;
            windingUp[slot] = false;
            ++kicks;
            // The ball leaves the foot up to half a tick before the swing's moment of contact, so it may
            // have flown that much longer than a client step when the contact is first shown.
            EXPECT_LT(distance(ball, onGrass(player.kPos)), kKickReach + 36 * (kClientStep + kTick / 2));
        }
    });
    // Without enough kicks the distance check above would pass for want of anything to test.
    EXPECT_GT(kicks, 20);
}

TEST(Match, TheHoldersOfTheRolesTakeTheSetPieces) {
    Side user = makeSide();
    STRUCT_SET_PIECE& roles = user.tactics.kSetPiece;
    roles.iThrowerLeft = licenceOf(2);
    roles.iThrowerRight = licenceOf(3);
    roles.iCornerKickerLeft = licenceOf(4);
    roles.iCornerKickerRight = licenceOf(0);  // the keeper, who will not do
    std::map<std::pair<ePlayState, bool>, std::set<int>> takers;

    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        Match match(Sides{user, makeSide()}, seed);
        playOut(match, [&](const sGameState& before, const sGameState& now) {
            const Flight& flight = match.world().flight;
            // Looks at the step on which a stopped ball comes back into play, when the flight
            // tells who sent it and from where.
            if (before.ePlayMode == now.ePlayMode || now.ePlayMode != PlayIng || !flight.sender ||
                flight.sender->team != 0)
                return;
            // Left is as team 0 sees it, so the sign turns over when the ends change: a ball from
            // z = 30 in the second half comes from the left.
            const bool left = (flight.from.z < 0) != static_cast<bool>(now.bSecondHalf);
            takers[{before.ePlayMode, left}].insert(flight.sender->slot);
        });
    }
    // Equality needs this taker and no other; looking up a pair that did not occur yields an empty
    // set, which fails.
    EXPECT_EQ((takers[{ThrowIn, true}]), std::set{2});
    EXPECT_EQ((takers[{ThrowIn, false}]), std::set{3});
    EXPECT_EQ((takers[{Corners, true}]), std::set{4});
    EXPECT_FALSE((takers[{Corners, false}].empty() || takers[{Corners, false}].contains(0)));
}

/// The rivals of the keeper who stand in his third of the pitch as he takes a goal kick, on the mean.
double rivalsPressingGoalKicks() {
    int rivals = 0;
    int kicks = 0;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        Match match(Sides{makeSide(), makeSide()}, seed);
        playOut(match, [&](const sGameState& before, const sGameState& now) {
            const Player* keeper = match.world().flight.sender;
            const bool goalKick = before.ePlayMode >= ShortGoalKick && before.ePlayMode <= LongGoalKick;
            if (!goalKick || now.ePlayMode != PlayIng || !keeper || !keeper->isKeeper) return;
            ++kicks;
            const World& world = match.world();
            const Team& own = world.teamOf(*keeper);
            rivals += static_cast<int>(std::ranges::count_if(
                world.rivalsOf(*keeper).players,
                [&](const Player& rival) { return own.view(rival.pos).x < -kFinalThird; }));
        });
    }
    // With no goal kick seen this gives 0, not a division by zero, and the test fails.
    return 1.0 * rivals / std::max(kicks, 1);
}

// The forwards and the wide midfielders press a goal kick, so that a short ball is seldom free.
TEST(Match, AGoalKickIsPressed) {
    EXPECT_GT(rivalsPressingGoalKicks(), 3.5);
}

/// Whether some match goes otherwise between `changed`. Its tactics are only given once the match is on.
bool changesPlay(const Sides& changed) {
    Sides atKickOff = changed;
    // Team 0's abilities differ from the start, but its tactics are the usual ones until
    // changeTactics() is called after the first step.
    atKickOff[0].tactics = makeSide().tactics;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        Match usual(Sides{makeSide(), makeSide()}, seed);
        Match other(atKickOff, seed);
        while (!usual.gameState().bGameOver) {
            usual.update(5);
            other.update(5);
            other.changeTactics(0, changed[0].tactics);
            // Both matches share a seed and the steps, so they agree exactly until something in
            // the change takes effect, and a single difference in any match is enough.
            if (usual.ballData().kPos != other.ballData().kPos) return true;
        }
    }
    return false;
}

bool changesPlay(const Side& user) {
    return changesPlay(Sides{user, makeSide()});
}

TEST(Match, EveryAbilityAndTheHeightMatter) {
    for (std::size_t ability = 0; ability < static_cast<std::size_t>(eAbilType::End); ++ability) {
        Sides sides{makeSide(), makeSide()};
        // One side gains what the other loses, so the level of the match stays as it is.
        for (OZM_PLAYER& player : sides[0].players) player.aiAbility[ability] += 20;
        for (OZM_PLAYER& player : sides[1].players) player.aiAbility[ability] -= 20;
        EXPECT_TRUE(changesPlay(sides)) << "ability " << ability;
    }
    Side tall = makeSide();
    for (OZM_PLAYER& player : tall.players) player.iHeight = 195;
    EXPECT_TRUE(changesPlay(tall));

    // The captain is named in both matches, so what differs is his leadership, raised from 80 to
    // 100.
    Side led = makeSide();
    led.tactics.kSetPiece.iCaptain = licenceOf(6);
    const float ordinary = Match(Sides{led, makeSide()}, 0).world().team(0).composure;
    led.players[6].aiAbility[static_cast<std::size_t>(Tec_Leadership)] = 100;
    EXPECT_GT(Match(Sides{led, makeSide()}, 0).world().team(0).composure, ordinary);
}

TEST(Match, EveryTacticMattersWhenChangedDuringPlay) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(ePlayerInstruction::End); ++i) {
        // The digit tried must differ from the usual one: a usual 3 becomes 1 and a usual 1
        // becomes 2. Slot 1 speaks for the whole side, as makeSide() gives all players the same
        // digits.
        const int usual = makeSide().tactics.krgPlayer[1].byrgPersonalInstruction[i];
        EXPECT_TRUE(changesPlay(with(makeSide(), static_cast<ePlayerInstruction>(i), usual == 1 ? 2 : 1)))
            << "instruction " << i;
    }
    for (const auto field : {&OZM_TACTICS::iAttackStyle, &OZM_TACTICS::iDefenseStyle}) {
        for (int style = 1; style <= 4; ++style) {
            Side side = makeSide();
            side.tactics.*field = style;
            EXPECT_TRUE(changesPlay(side)) << "style " << style;
        }
    }
    for (std::size_t duty = 0; duty < static_cast<std::size_t>(ePersonalSetPiece::Total); ++duty) {
        Side side = makeSide();
        for (auto& orders : side.tactics.krgPlayer) orders.byrgPersonalSetPiece[duty] = 1;
        EXPECT_TRUE(changesPlay(side)) << "duty " << duty;
    }
    using Roles = STRUCT_SET_PIECE;
    for (const auto role : {&Roles::iCaptain, &Roles::iPlayMaker, &Roles::iTargeter, &Roles::iFreeKickerLeft,
                            &Roles::iFreeKickerRight, &Roles::iCornerKickerRight}) {
        Side side = makeSide();
        side.tactics.kSetPiece.*role = licenceOf(9);
        EXPECT_TRUE(changesPlay(side));
    }
    EXPECT_TRUE(changesPlay(makeSide(80, k4231)));
}

}  // namespace
}  // namespace ozm::starvane
