#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "starvane/world/Ball.hpp"
#include "starvane/world/Course.hpp"
#include "starvane/world/Dice.hpp"
#include "starvane/world/Kick.hpp"
#include "starvane/world/Team.hpp"

namespace ozm::starvane {

/// How the carrier has the ball.
enum class Grip { Feet, Hands, Overhead };

/// The ball's journey since it was last sent on its way.
struct Flight {
    Kick kick;
    Player* sender = nullptr;
    Vec from;
    float began = 0;
    float keeperReacts = 0;  ///< the match time at which the keeper has read it
};

/// A reason to stop play, for the referee to announce.
struct Call {
    ePlayState state = ePlayState::Whistle;
    int team = 0;  ///< the side that it favours
    Vec spot;
};

/// Everything on the pitch. Players are named by pointer, so it is never copied.
struct World {
    explicit World(std::uint64_t seed) : dice(seed), conditions(dice.between(-1, 1)) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Dice dice;
    /// The grass and the air today, the same for both sides: -1 suits keepers, 1 suits those who shoot.
    float conditions;
    float time = 0;
    std::array<Team, kTeams> teams;
    Ball ball;
    Course course;     ///< the free ball's, as the chase for it last worked it out
    Course nextTicks;  ///< the free ball's tick by tick, as a chaser last looked ahead

    int possession = 0;  ///< the side that had the ball under control last
    float wonAt = 0;     ///< when it took the ball off the other in open play

    Player* carrier = nullptr;
    Grip grip = Grip::Feet;
    float carriedSince = 0;
    float stride = 0;  ///< from one touch of a dribble (0) to the next (1)
    float nextDecision = 0;
    std::optional<Kick> windUp;  ///< what the carrier is about to do
    float windUpAt = 0;          ///< when he shaped to do it

    Flight flight;
    std::array<Player*, kTeams> chasers{};  ///< who goes for a free ball
    Player* lastToTouch = nullptr;
    Player* provider = nullptr;  ///< whose pass the last player to have the ball received
    Player* shooter = nullptr;   ///< whose shot is not yet counted as on target, nor dead
    float nextPlan = 0;

    std::optional<Call> call;
    eNotiFoulKind lastFoul = eNotiFoulKind::NONE;

    Team& team(int index) { return teams[static_cast<std::size_t>(index)]; }
    const Team& team(int index) const { return teams[static_cast<std::size_t>(index)]; }
    Team& teamOf(const Player& player) { return team(player.team); }
    const Team& teamOf(const Player& player) const { return team(player.team); }
    Team& rivalsOf(const Player& player) { return team(1 - player.team); }
    const Team& rivalsOf(const Player& player) const { return team(1 - player.team); }

    /// Where a player is, in his own side's view.
    Vec seenPos(const Player& player) const { return teamOf(player).view(player.pos); }

    /// The x, in the attackers' view, beyond which they are offside.
    float offsideLine(const Team& attackers) const;
    /// Whether the attackers have got the ball past the last defender.
    bool isInBehind(const Team& attackers) const {
        return offsideLine(attackers) <= attackers.view(ball.pos).x;
    }
    /// A factor on how hard a player runs and presses: when his side is behind, or as he tires, a determined
    /// player keeps going and one of little will lets up. A fresh player of a side not behind runs as he
    /// always does.
    float drive(const Player& player) const {
        constexpr float kWill = 0.4f;
        constexpr float kTiring = 2;  // how soon tiredness asks as much of his will as being behind
        const bool behind = teamOf(player).tally.goals < rivalsOf(player).tally.goals;
        const float test = std::min(std::max(behind ? 1.0f : 0.0f, kTiring * (1 - player.energy)), 1.0f);
        return 1 + kWill * test * player.skill(Att_Determination);
    }
    /// How hard a player is pressed, from 0 to 1.
    float pressureOn(const Player& player) const;
    /// How much of that he feels as he plays the ball: a player of fine balance holds off the man on him.
    float challengeOn(const Player& player) const;
};

}  // namespace ozm::starvane
