/*
 * Lists the names of the blocked clubs and passes a name to the data manager when its row is
 * released, then rebuilds the list from the store.
 */
#include "social/chat/OzmCtrlPopupCutoff.hpp"

#include "ui/Controls.hpp"

namespace ozm {
namespace {

Label& titleOf(SceneObject& row) {
    return require<Label>(*row.child("lblTitle"));
}

}  // namespace

OzmCtrlPopupCutoff::OzmCtrlPopupCutoff() {
    on("OnClickCutoffRelease", &OzmCtrlPopupCutoff::OnClickCutoffRelease);
}

void OzmCtrlPopupCutoff::SetPopup() {
    open();
    UpdateCutoffList();
}

void OzmCtrlPopupCutoff::UpdateCutoffList() {
    m_ctrlView->DeleteAllItem();
    for (int key = 0; const std::string& name : OzmDataManager::inst().cutouts())
        titleOf(m_ctrlView->add(key++)).setText(name);
}

void OzmCtrlPopupCutoff::OnClickCutoffRelease(int key) {
    SceneObject* row = m_ctrlView->GetListItem(key);
    if (!row) return;
    // The name is read back from the row's label, so that label must hold it exactly as stored.
    OzmDataManager::inst().SetCutout(titleOf(*row).text());
    UpdateCutoffList();
}

}  // namespace ozm
