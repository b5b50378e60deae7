#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

enum class eCtrlTutorialType {
    Basic,
    /// Shown on whatever screen is current.
    Sub,
    Interact,
    /// Goes on by itself.
    Timeout,
};

/// One step of the guide: a child of the tutorial popup, named after the step.
/// Layout attributes: `screen` (an eOzmPanel name), `kind` (basic, sub, interact, timeout), `timeOut`.
/// It may hold a typed label "lblText", a tap-to-continue object "objClickNext", the blockers
/// "rootCollider" and a skip button "btnSkip" of its own, which then stands in for the popup's.
class OzmCtrlTutorial : public OzmCtrl {
public:
    explicit OzmCtrlTutorial(Attributes& attributes);

    void SetEnable(bool enable);
    /// The text has been typed out, so the player may go on.
    void OnLabelAnimEnd();

    bool fitsScreen(eOzmPanel screen) const {
        return m_eType == eCtrlTutorialType::Sub || screen == m_eActivePanel;
    }
    bool timesOut() const { return m_eType == eCtrlTutorialType::Timeout; }
    float GetEndTime() const { return m_fStartTime + m_fTimeOut; }

private:
    void clearBlockers();
    void offerSkip();
    void enableSkip(bool enable);
    Button& skipButton() const;

    eOzmPanel m_eActivePanel = eOzmPanel::Home;
    eCtrlTutorialType m_eType = eCtrlTutorialType::Basic;
    Handle<SceneObject> m_lblText = object().find("lblText");
    Handle<SceneObject> m_objClickNext = object().find("objClickNext");
    Handle<SceneObject> m_rootCollider = object().find("rootCollider");
    Handle<SceneObject> m_btnSkip = object().find("btnSkip");
    float m_fTimeOut = 5;
    float m_fStartTime = 0;
};

}  // namespace ozm
