/*
 * Asks for the consents and hands control back to the log-in screen once they are given. SetPopup
 * starts with all toggles off, and OnClickCheckBox enables the agree button only while every one
 * of them is on.
 */
#include "app/account/OzmCtrlPopupSignup.hpp"

#include <algorithm>

#include "app/account/OzmPanelLogin.hpp"
#include "ui/Controls.hpp"
#include "ui/web/OzmCtrlWebView.hpp"

namespace ozm {

OzmCtrlPopupSignup::OzmCtrlPopupSignup() {
    on("OnClickCheckBox", &OzmCtrlPopupSignup::OnClickCheckBox);
    on("OnClickView", &OzmCtrlPopupSignup::OnClickView);
    on("OnClickAgree", &OzmCtrlPopupSignup::OnClickAgree);
}

void OzmCtrlPopupSignup::SetPopup() {
    setActive(true);  // Not open(): the back key must not put the question aside.
    for (const Handle<Toggle>& consent : m_chkButton) consent->setOn(false);
    m_btnAgree->setEnabled(false);
}

void OzmCtrlPopupSignup::OnClickCheckBox() {
    m_btnAgree->setEnabled(
        std::ranges::all_of(m_chkButton, [](const Handle<Toggle>& consent) { return consent->isOn(); }));
}

void OzmCtrlPopupSignup::OnClickView(int page) {
    OzmCtrlManager::GetCtrl<OzmCtrlWebView>().OpenWebView(eWebViewType::Signup, page);
}

void OzmCtrlPopupSignup::OnClickAgree() {
    // BeginStep has ended by the time this popup is answered, so this call is what brings up the
    // log-in buttons. Without an enabled log-in panel the popup just closes.
    if (auto* login = OzmPanelManager::GetEnablePanel<OzmPanelLogin>()) login->SetLoginDialog();
    close();
}

void OzmCtrlPopupSignup::OnClickExit() {
    scene().requestQuit();
}

}  // namespace ozm
