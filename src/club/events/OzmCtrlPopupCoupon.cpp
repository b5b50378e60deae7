/*
 * Takes a coupon number through two steps: a local check of its characters enables the apply
 * button, and applying sends the number to the server. The answer comes back through
 * OnSuccessConpon, which closes the popup, or ReceiveMessage, which keeps it open with the reason
 * shown.
 */
#include "club/events/OzmCtrlPopupCoupon.hpp"

#include "foundation/rules/EventRules.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kForbiddenCharacter = 1;

// Takes an unsigned char so that the bytes of a non-ASCII character arrive as values from 128 up
// and not as negative ones.
bool isLetterOrDigit(unsigned char character) {
    return OzmGlobal::IsEnglish(character) || OzmGlobal::IsNumeric(character);
}

}  // namespace

OzmCtrlPopupCoupon::OzmCtrlPopupCoupon() {
    on("SetPopup", &OzmCtrlPopupCoupon::SetPopup);
    on("OnClickCheckValid", &OzmCtrlPopupCoupon::OnClickCheckValid);
    on("OnClickApply", &OzmCtrlPopupCoupon::OnClickApply);
    m_inpCoupon->setLimit(kMaxCouponLength);
}

void OzmCtrlPopupCoupon::SetPopup() {
    open();
    m_inpCoupon->clear();
    m_inpCoupon->setFocus(true);
    m_lblMessage->clear();
    m_btnApply->setEnabled(false);
}

bool OzmCtrlPopupCoupon::check_valid(const std::string& szCouponNumber) {
    // all_of is true for an empty text, hence the second test. An empty number is refused without
    // a message, while a forbidden character gets one.
    if (std::ranges::all_of(szCouponNumber, isLetterOrDigit)) return !szCouponNumber.empty();
    showFault(localText("clientMsg", kForbiddenCharacter));
    return false;
}

void OzmCtrlPopupCoupon::OnClickCheckValid() {
    if (!check_valid(m_inpCoupon->text())) return;
    m_btnApply->setEnabled(true);
    m_lblMessage->clear();
}

void OzmCtrlPopupCoupon::OnClickApply() {
    // Checks again because the text can still be edited after the check has enabled the button.
    if (check_valid(m_inpCoupon->text())) OzmWebServer::inst().RequestReceiveCoupon(m_inpCoupon->text());
}

void OzmCtrlPopupCoupon::OnSuccessConpon() {
    toast("receiveMail");
    close();
}

void OzmCtrlPopupCoupon::ReceiveMessage(const std::string& text) {
    showFault(text);
    // A refused number has to pass the check button again before it can be sent.
    m_btnApply->setEnabled(false);
}

void OzmCtrlPopupCoupon::showFault(const std::string& text) {
    m_lblMessage->setText(text);
    m_lblMessage->setColor(OzmColorManager::m_Message[OzmColorManager::Rejected]);
}

}  // namespace ozm
