#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "starvane/laws/Referee.hpp"

namespace ozm::starvane {

/// One match, from the line-up to the final whistle, and the records that the client reads of it.
class Match {
public:
    Match(std::span<const Side, kTeams> sides, std::uint64_t seed);

    /// Plays as many fixed ticks as fit; the rest is carried over. A step that is not a positive number does
    /// nothing.
    void update(float seconds);

    void changeTactics(int team, const OZM_TACTICS& tactics) { m_world.team(team).setTactics(tactics); }
    void swapCards(int team, int slot, int otherSlot) { m_world.team(team).swapCards(slot, otherSlot); }

    sGameState gameState() const;
    sBallData ballData() const;
    sPlayerData playerData(int team, int slot) const;

    const World& world() const { return m_world; }

private:
    struct Pose {
        Vec pos;
        Vec facing;
    };

    void tick();
    void remember();
    /// How far the client's time is from the tick before last (0) to the last (1).
    float blend() const { return static_cast<float>(m_unplayed) / kTick; }

    World m_world;
    Referee m_referee;
    double m_unplayed = 0;
    float m_lastStep = 0;
    Ball m_ballBefore;
    std::array<std::array<Pose, kStarters>, kTeams> m_posesBefore;
};

}  // namespace ozm::starvane
