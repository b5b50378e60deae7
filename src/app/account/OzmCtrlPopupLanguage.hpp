#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// Lets the player choose the language: on the first start, and from the settings.
class OzmCtrlPopupLanguage : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupLanguage;

    OzmCtrlPopupLanguage();

    /// Whether a language has been applied since the game started.
    bool IsChanged() const { return m_bChanged; }
    /// An eDataString, or -1 before any row was selected.
    int GetSelected() const { return m_iSelectedNation; }
    void SetSelection(int language) { m_iSelectedNation = language; }

    void UpdateControl() override;

private:
    void addRow(int language);
    void OnClickLanguage(int language);
    void OnClickApply();

    Handle<Button> m_btnSelect = part("btnSelect");
    Handle<SceneObject> m_btnClose = part("btnClose");
    Handle<OzmCtrlList> m_ctrlView = part("ctrlView");
    int m_iSelectedNation = -1;
    bool m_bChanged = false;
};

}  // namespace ozm
