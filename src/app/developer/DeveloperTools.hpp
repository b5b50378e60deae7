#pragma once

#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {

/// The overlay and the function keys of a game that was started with --developer.
///
/// F1 skips the tutorial's stage, F2 forgets the cleared ones, F3 reads kits and emblems again, F4 changes
/// the language, F5 reads the texts again, F6 toggles the develop mode, F9 starts a match that is not played,
/// F10 reports it as won, F11 goes to the reward screen and F12 is the back key.
class DeveloperTools : public Component {
public:
    static void install(Scene& scene);

    void update() override;

private:
    void drawOverlay();

    Handle<SceneObject> m_developMode = part("developMode");
    Handle<Label> m_lblCondition = part("lblCondition");
    Handle<Label> m_lblTutorial = part("lblTutorial");
    Handle<SceneObject> m_testServer = part("testServer");
    Handle<Label> m_lblTime = part("lblTime");
};

}  // namespace ozm
