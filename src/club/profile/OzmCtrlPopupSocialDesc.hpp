#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// What the next level of a facility brings, what it costs and how long it takes.
class OzmCtrlPopupSocialDesc : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupSocialDesc;

    OzmCtrlPopupSocialDesc() { on("OnClickUpgrade", &OzmCtrlPopupSocialDesc::OnClickUpgrade); }

    void SetPopup(eOzmClubSocial facility);
    void OnClickUpgrade();

private:
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Sprite> m_sprPicture = part("sprPicture");
    Handle<Label> m_lblContent1 = part("lblContent1");
    Handle<Label> m_lblContent2 = part("lblContent2");
    Handle<Label> m_lblContent3 = part("lblContent3");
    Handle<Label> m_lblContent4 = part("lblContent4");
    eOzmClubSocial m_index = eOzmClubSocial::None;
};

}  // namespace ozm
