/*
 * Declares the coupon popup, whose public methods open it and take the outcome of a request, while
 * the click handlers stay private and are reached by message name.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Redeems a coupon. Its reward arrives in the mailbox.
class OzmCtrlPopupCoupon : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupCoupon;
    OzmCtrlPopupCoupon();

    void SetPopup();
    void OnSuccessConpon();
    void ReceiveMessage(const std::string& text) override;

private:
    void OnClickCheckValid();
    void OnClickApply();
    // Also writes the fault to the message label when a character is forbidden, so it is more than
    // a plain test.
    bool check_valid(const std::string& szCouponNumber);
    void showFault(const std::string& text);

    Handle<TextInput> m_inpCoupon = part("inpCoupon");
    Handle<Button> m_btnApply = part("btnApply");
    Handle<Label> m_lblMessage = part("lblMessage");
};

}  // namespace ozm
