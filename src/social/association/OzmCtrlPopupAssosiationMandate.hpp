/*
 * Declares the popup that hands an office to another club. It keeps the target club and the chosen
 * role between SetPopup and the confirmed request.
 */
#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Hands the deputy's or the leader's office to a member.
class OzmCtrlPopupAssosiationMandate : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoMandate;
    OzmCtrlPopupAssosiationMandate();

    void SetPopup(int clubId, const std::string& clubName);

private:
    // The value also serves as the confirm popup's handle and comes back as OnPopupOK's argument,
    // so both uses must keep the same numbers.
    enum Role { SubLeader = 1, Leader };

    void OnClickType(Role role) { m_iSelectIndex = role; }
    void OnClickApply();
    void OnPopupOK(Role role);

    Handle<Label> m_lblName = part("lblName");
    Handle<Toggle> m_firstRole = part("role1");
    Role m_iSelectIndex = SubLeader;
    int m_iID = 0;
};

}  // namespace ozm
