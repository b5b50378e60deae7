#pragma once

#include "ui/OzmCtrlPopup.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The manual: titles on one side, and the lines of the selected title on the other. It shows the records of
/// `OzmDataManager::m_mapManual`, for a build that has some.
class OzmCtrlPopupManual : public OzmCtrlModal {
public:
    OzmCtrlPopupManual();

    /// Opens the manual at the title of that category.
    void SetPopup(int category);
    void OnClickTitle(int category);

    void UpdateControl() override;

private:
    Handle<OzmCtrlList> m_ctrlViewTitle = part("listTitles");
    Handle<OzmCtrlList> m_ctrlViewContent = part("listLines");
    Handle<Prefab> m_ctrlPrefabTitleRoot = part("title");
    Handle<Prefab> m_ctrlPrefabTitleSub = part("subtitle");
    int m_curTitleindex = 0;
};

}  // namespace ozm
