/*
 * Declares a message box that holds a single pending question: its asker, the asker's handle and
 * the result so far. The click handlers pass their result to decide, and the waiting routine acts
 * on it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/ePopupType.hpp"

namespace ozm {

/// The one message box. It is opened through `OzmCtrlManager::ActivePopup`.
class OzmCtrlPopupMsg : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupMsg;
    // The order is that of the button groups in the layout, because the value is used as their
    // index.
    enum class eButtonType { OK, YesNo, Link };

    OzmCtrlPopupMsg();

    // A call while a question is open replaces it, and the earlier asker gets no answer.
    void ActivePopup(int handle, SceneObject& receiver, ePopupType type, const std::string& content,
                     const std::string& title, const std::string& icon);

    void OnClickOK() { decide(ePopupResult::OK); }
    void OnClickCancel() { decide(ePopupResult::Cancel); }
    /// Opens the community page. The box stays open.
    void OnClickLink();

private:
    // Wait means undecided and keeps the routine running.
    enum class ePopupResult { OK, Cancel, Wait };

    void decide(ePopupResult result);
    Routine answerWhenDecided();

    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblContent = part("lblContent");
    Handle<Sprite> m_sprPicture = part("sprPicture");
    /// By `eButtonType`.
    std::vector<Handle<SceneObject>> m_buttons = parts("buttons");

    ePopupResult m_eResult = ePopupResult::Wait;
    Handle<SceneObject> m_objReceive;
    // Goes back to the asker with the answer, so that it can tell its questions apart.
    int m_handle = 0;
};

}  // namespace ozm
