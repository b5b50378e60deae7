#pragma once

#include <string>

#include "platform/toolkit/widgets/Button.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Holds the guide elements of all stages, and shows one at a time.
class OzmCtrlPopupTutorial : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupTutorial;

    OzmCtrlPopupTutorial();

    /// Shows or hides a step, and says whether it now waits for the player. A step that belongs on another
    /// screen, or that runs on a timer, has to be asked for again in the next frame.
    bool SetEnable(const std::string& name, bool enable);
    bool hasElement(const std::string& name) const { return object().child(name) != nullptr; }
    Button& skipButton() const { return *m_btnSkip; }
    /// Not during a match: it would end the stage that explains it.
    bool offersSkip() const;

    void OnClickAddStep();
    void OnClickSkip();
    void OnClickExit();
    void OnClickBaseSkip();

    void awake() override;
    void onEnable() override;
    void update() override { m_fUpdateTime += scene().deltaTime(); }

private:
    Handle<SceneObject> m_initCollider = part("initCollider");
    Handle<Button> m_btnSkip = part("btnSkip");
    /// Seconds since the last tap that counted.
    float m_fUpdateTime = 0;
};

}  // namespace ozm
