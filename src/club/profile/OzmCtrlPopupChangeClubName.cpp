/*
 * Checks a new club name in two steps, first by local rules and then by the server, whose answer
 * that the name is free enables Apply. Local faults and server messages share one label, and a
 * local fault disables Apply again.
 */
#include "club/profile/OzmCtrlPopupChangeClubName.hpp"

#include "foundation/OzmGlobal.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kFilteredWordsMessage = 1;

}  // namespace

OzmCtrlPopupChangeClubName::OzmCtrlPopupChangeClubName() {
    on("OnClickCheckDuplicate", &OzmCtrlPopupChangeClubName::OnClickCheckDuplicate);
    on("OnClickApply", &OzmCtrlPopupChangeClubName::OnClickApply);
}

void OzmCtrlPopupChangeClubName::SetPopup() {
    m_emblem->SetEmblem(OzmClubManager::inst().GetTeamEmblem());
    m_inpClubName->setText(OzmClubManager::inst().GetClubName());
    m_lblMessage->clear();
    // Apply waits for the server's answer, even though the field starts with the present name.
    m_btnApply->setEnabled(false);
    open();
}

void OzmCtrlPopupChangeClubName::OnClickCheckDuplicate() {
    if (check_valid(m_inpClubName->text()))
        OzmWebServer::inst().RequestDuplicateClubName(m_inpClubName->text());
}

void OzmCtrlPopupChangeClubName::OnClickApply() {
    // Checks the text as it stands at this click, not the one sent earlier.
    if (check_valid(m_inpClubName->text())) OzmWebServer::inst().RequestChangeClubName(m_inpClubName->text());
}

// `bIsSuccess` tells whether the name is free, and decides the button, the words and the colour
// together.
void OzmCtrlPopupChangeClubName::OnSuccessDuplicateClubName(bool bIsSuccess) {
    using enum eOzmServerErrorMessage;
    m_btnApply->setEnabled(bIsSuccess);
    m_lblMessage->setText(OzmDataManager::GetServerErrorMessage(
        bIsSuccess ? DuplicateClubName_AvailableClubName : DuplicateClubName_AlreadyExist));
    m_lblMessage->setColor(
        OzmColorManager::m_Message[bIsSuccess ? OzmColorManager::Accepted : OzmColorManager::Rejected]);
}

void OzmCtrlPopupChangeClubName::OnSuccessChangeClubName() {
    toast("save");
    close();
}

void OzmCtrlPopupChangeClubName::ReceiveMessage(const std::string& text) {
    m_lblMessage->setText(text);
    m_lblMessage->setColor(OzmColorManager::m_Message[OzmColorManager::Rejected]);
}

bool OzmCtrlPopupChangeClubName::check_valid(const std::string& szClubName) {
    std::string error;
    if (szClubName.empty()) {
        // The present name is put back, and `error` stays empty, so the message is cleared.
        m_inpClubName->setText(OzmClubManager::inst().GetClubName());
    } else if (OzmGlobal::IsValidString(szClubName, true, &error)) {
        const std::string filtered = OzmDataManager::inst().ChatFiltering(szClubName);
        if (filtered == szClubName) return true;
        // The filtered name is offered in the field but not accepted; the player has to submit it
        // again.
        m_inpClubName->setText(filtered);
        error = OzmDataManager::GetClientMessage(kFilteredWordsMessage);
    }
    // Each failing path ends here; a valid name has already returned.
    ReceiveMessage(error);
    m_btnApply->setEnabled(false);
    return false;
}

}  // namespace ozm
