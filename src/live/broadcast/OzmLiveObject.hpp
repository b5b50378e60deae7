#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

class OzmLiveState;

/// The base of the players, the ball and the cameras: what belongs to a broadcast and follows its state.
class OzmLiveObject : public Component {
public:
    explicit OzmLiveObject(OzmLiveState& state) : m_state(state) {}

    OzmLiveState& state() const { return m_state; }

private:
    OzmLiveState& m_state;
};

}  // namespace ozm
