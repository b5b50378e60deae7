#pragma once

#include <optional>

#include "starvane/laws/Restart.hpp"
#include "starvane/laws/Scenes.hpp"

namespace ozm::starvane {

/// The last goal.
struct GoalNote {
    Player* scorer = nullptr;
    const Player* assistant = nullptr;
    Celebration celebration = Celebration::Joy;
};

/// Runs the match: keeps the time, watches the lines, and leads from one play state to the next.
class Referee {
public:
    /// Tosses the coin and lines the sides up.
    explicit Referee(World& world);

    /// One tick, after the players and the ball have moved.
    void advance();

    ePlayState state() const { return m_state; }
    ePlayState lastState() const { return m_lastState; }
    bool secondHalf() const { return m_secondHalf; }
    /// The match clock, from 0 to 90 minutes, in seconds.
    int clock() const;
    const GoalNote& lastGoal() const { return m_goal; }

private:
    void enter(ePlayState state);
    bool hasLasted(float seconds) const;
    void beginRestart(ePlayState state, const SetPiece& setPiece);
    void lineUp(int kickingOff);

    void advancePlay();
    void advanceCelebration();
    void watchLines();
    void callOverGoalLine();
    void announce(const Call& call);
    void awardGoal(int team);
    void awardKick();
    bool timeIsUp() const;
    void endHalf();
    void changeEnds();

    World& m_world;
    ePlayState m_state = ePlayState::BeforeKickOff;
    ePlayState m_lastState = ePlayState::BeforeKickOff;
    float m_stateBegan = 0;
    bool m_secondHalf = false;
    float m_played = 0;  // engine seconds of this half
    int m_firstToKickOff;
    std::optional<Restart> m_restart;
    Call m_announced;
    GoalNote m_goal;
};

}  // namespace ozm::starvane
