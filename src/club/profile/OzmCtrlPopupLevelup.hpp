#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/ClubRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Tells the player what a new club level has brought.
class OzmCtrlPopupLevelup : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupLevelup;

    /// Compares the record with the club copy, so it comes before the record replaces the copy.
    void SetPopup(const CClubInfo& newClubInfo);

private:
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
    Handle<Label> m_lblContent3 = part("lblContent3");
    Handle<Label> m_lblContent4 = part("lblContent4");
    Handle<SceneObject> m_objSubContent = part("subContent");
};

}  // namespace ozm
