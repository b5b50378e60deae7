#pragma once

#include <optional>
#include <vector>

#include "live/broadcast/OzmLiveObject.hpp"
#include "live/broadcast/players/FigureController.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

/// The plain way to animate a model: one movement clip at a time, chosen by its pace, and no actions.
class OzmLiveAnimation : public OzmLiveObject {
public:
    /// The clips whose names begin with "MOVE", in the order that the figure lists them.
    enum class eAnimKindMove {
        WalkFront,
        WalkBack,
        WalkSide,
        RunSlow,
        RunNormal,
        RunFast,
        RunBack,
        RunSide,
        DribbleSlow,
        DribbleNormal,
        DribbleFast
    };

    OzmLiveAnimation(OzmLiveState& state, FigureController& controller);

    /// One fixed step.
    void drive(const sPlayerData& data);

    /// None for a player who idles.
    static std::optional<eAnimKindMove> clipFor(eAnimMoveType move, float speed);

private:
    FigureController& m_controller;
    MovementClip m_idle;
    std::vector<MovementClip> m_move;
    float m_moveSpeed = 0;
};

}  // namespace ozm
