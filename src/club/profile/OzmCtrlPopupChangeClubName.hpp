#pragma once

#include <string>

#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/TextInput.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// Renames the club, once the server has said that the new name is free.
class OzmCtrlPopupChangeClubName : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupChangeClubName;

    OzmCtrlPopupChangeClubName();

    void SetPopup();
    void OnClickCheckDuplicate();
    void OnClickApply();

    void OnSuccessDuplicateClubName(bool bIsSuccess);
    void OnSuccessChangeClubName();
    void ReceiveMessage(const std::string& text) override;

private:
    /// Says what is wrong with a name that is not valid, and disables Apply.
    bool check_valid(const std::string& szClubName);

    Handle<OzmCtrlEmblem> m_emblem = part("emblem");
    Handle<TextInput> m_inpClubName = part("inpClubName");
    Handle<Button> m_btnApply = part("btnApply");
    Handle<Label> m_lblMessage = part("lblMessage");
};

}  // namespace ozm
