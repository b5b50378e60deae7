#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

namespace ozm {

class ProgressBar;

/// The first scene: the logo and its caption, then a bar while the second scene loads.
class OzmOpening : public Component {
public:
    OzmOpening();

    void OnClickLogoSkip() { bSkip = true; }

    void awake() override;
    void onEnable() override;

private:
    enum Page { Logo, Loading };

    Routine IntroScene();
    Routine LoadScene();
    void showPage(Page page);
    void reveal(SceneObject& picture, const char* sound);

    std::vector<Handle<SceneObject>> m_trmOpening = parts("page");
    Handle<SceneObject> m_sprLogo = part("sprLogo");
    Handle<SceneObject> m_sprText = part("sprText");
    Handle<ProgressBar> m_sldDataLoading;
    float m_fVolume = 1;
    bool bSkip = false;
};

}  // namespace ozm
