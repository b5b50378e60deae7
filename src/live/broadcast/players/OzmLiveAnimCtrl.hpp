#pragma once

#include "live/broadcast/players/FigureController.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

class OzmLivePlayer;

/// Sets a model's animator parameters from the engine's record, and acts on the events of its animations.
class OzmLiveAnimCtrl : public Component {
public:
    OzmLiveAnimCtrl(OzmLivePlayer& player, FigureController& controller);

    /// One fixed step.
    void drive(const sPlayerData& data);
    /// Lets go of all that an action held: the ball, the position and the rotation.
    void endEvent();

    /// The animator's "Kick_Type" for the engine's kick code.
    static int kickType(eAnimKick code, bool goalkeeper, ePlayState state);

private:
    void driveCommon(const sPlayerData& data);
    void driveMovement(const sPlayerData& data);
    void driveAction(const sPlayerData& data);
    void driveCelebration();
    void varyIdle();
    void look();
    /// Moves a parameter towards a value.
    void smooth(std::string_view parameter, float goal, float rate = 10);

    void catchIfNear();
    void holdBall();
    void releaseBall();

    OzmLivePlayer& m_kPlayer;
    FigureController& m_controller;
    Animator& m_kAnimator;
    float m_lookWeight = 0.1f;
    float m_fDistOfBall = 0;
    eAnimStateType m_prevState = eAnimStateType::NOTTING;
    int m_idleIndex = 0;
    float m_nextBreak = 0;
};

}  // namespace ozm
