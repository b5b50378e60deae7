#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// A popup that takes a name, and stays open until the server has accepted it.
class AssociationNamePopup : public OzmCtrlPopup {
public:
    AssociationNamePopup();

    void ReceiveMessage(const std::string& text) override;

protected:
    virtual void OnClickApply() = 0;
    void openEmpty();
    /// Whether the typed name may be an association's. If not, the popup says why.
    bool check_valid();

    Handle<TextInput> m_inpClubName = part("inpClubName");
    Handle<Button> m_btnApply = part("btnApply");
    Handle<Label> m_lblMessage = part("lblMessage");

private:
    void OnClickCheckDuplicate();
};

class OzmCtrlPopupAssosiationFound : public AssociationNamePopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoFound;

    void SetPopup();
    void OnSuccessFound();

private:
    void OnClickApply() override;
};

class OzmCtrlPopupAssosiationChangeName : public AssociationNamePopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoChangeName;

    void SetPopup(int funds);
    void OnSuccessChange();

private:
    void OnClickApply() override;

    int m_iContribution = 0;
};

class OzmCtrlPopupAssosiationInvite : public AssociationNamePopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoInvite;
    OzmCtrlPopupAssosiationInvite();

    void SetPopup() { openEmpty(); }
    /// An invitation from a club's profile is answered while this popup is hidden: then it is a toast.
    void ReceiveMessage(const std::string& text) override;
    void OnSuccessInvite();

private:
    void OnClickApply() override;
};

}  // namespace ozm
