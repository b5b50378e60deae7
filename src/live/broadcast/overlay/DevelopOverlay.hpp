#pragma once

#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {

class OzmLiveState;

/// For the developer: buttons that hurry a match along or win it, the game speed and the play state.
class DevelopOverlay : public Component {
public:
    DevelopOverlay();

    void watch(OzmLiveState& state);
    void update() override;

private:
    Handle<OzmLiveState> m_state;
    Handle<SceneObject> m_tools = part("tools");
    Handle<Label> m_lblSpeed = part("lblSpeed");
    Handle<Label> m_lblState = part("lblState");
};

}  // namespace ozm
