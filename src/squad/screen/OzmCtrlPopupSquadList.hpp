#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// A row of the preset list: the preset's number, its line-up in small, and its instructions.
class OzmCtrlItemSquad : public OzmCtrl {
public:
    /// `isEntries` marks the preset that is being edited, which cannot be deleted.
    void SetData(int order, bool isEntries);

private:
    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblTactics = part("lblTactics");
    Handle<SceneObject> m_trmDelete = part("btnDelete");
};

/// Adds, deletes and switches squad presets. The squad screen shows a tapped preset at once, and goes back
/// to the former one unless the choice is confirmed.
class OzmCtrlPopupSquadList : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupSquadList;

    OzmCtrlPopupSquadList();

    void SetDataSquadList();

    void UpdateControl() override;
    /// However it is closed, the back key included.
    void onDisable() override { UpdateSquad(m_iCurSquad); }

private:
    void OnClickSquadList(int number);
    void OnClickSelect();
    void OnClickAdd();
    void OnClickDelete(int number);
    void UpdateSquad(int number);

    /// The preset to which closing goes back.
    int m_iCurSquad = 0;

    Handle<OzmCtrlList> m_ctrlView = part("view");
    Handle<Button> m_btnSelect = part("btnSelect");
    Handle<Button> m_btnAdd = part("btnAdd");
};

}  // namespace ozm
