#pragma once

#include <vector>

#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/layout/Prefab.hpp"

namespace ozm {

/// The pitch in small, with a dot for each starter and for the ball. Dots go by engine player number.
class OzmLiveMinimap : public Component {
public:
    /// Readies it for a match: the dots exist and have their sides' outlines, and it fades in.
    void InitMinimap();
    void SetVisible(bool bVisible);

    /// These four do nothing while the minimap is hidden. Moving a dot also resets its outline.
    void SetPlayerPos(int index, Vec3 position);
    void SetBallPos(Vec3 position);
    void SetLineColor(int index, Color color);
    void SetCenterColor(int index, Color color);

    void update() override;

private:
    bool showsDots() const { return isActive() && !m_listPlayer.empty(); }

    Handle<Widget> m_panel = object().get<Widget>();
    Handle<SceneObject> m_instanceRoot = part("_minimapPlayers");
    Handle<Prefab> m_sprPlayerPlayer = part("dot");
    Handle<SceneObject> m_sprBallPref = part("ball");
    std::vector<Handle<Widget>> m_listPlayer;
};

}  // namespace ozm
