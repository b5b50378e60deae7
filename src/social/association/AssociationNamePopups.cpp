/*
 * Takes a typed name through a local check to a request. Founding and renaming run check_valid at
 * the check button and again on applying, since the text can change in between; an invitation
 * needs only some text. A rejection comes through ReceiveMessage and leaves the popup open, while
 * the OnSuccess methods close it.
 */
#include "social/association/AssociationNamePopups.hpp"

#include "foundation/rules/AssociationRules.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

// Both are keys of texts, the first in clientMsg and the second in serverMsg.
constexpr int kForbiddenCharacter = 1;
constexpr int kCannotAfford = 97;

}  // namespace

AssociationNamePopup::AssociationNamePopup() {
    on("OnClickCheckDuplicate", &AssociationNamePopup::OnClickCheckDuplicate);
    on("OnClickApply", &AssociationNamePopup::OnClickApply);
    m_inpClubName->setLimit(AssociationRules::kMaxNameLength);
}

void AssociationNamePopup::openEmpty() {
    open();
    m_inpClubName->clear();
    m_inpClubName->setFocus(true);
    m_lblMessage->clear();
    // Stays disabled until the check passes or, in the invitation popup, until something is typed.
    m_btnApply->setEnabled(false);
}

void AssociationNamePopup::ReceiveMessage(const std::string& text) {
    m_lblMessage->setText(text);
    m_lblMessage->setColor(OzmColorManager::m_Message[OzmColorManager::Rejected]);
    // A rejection locks the button again, so the name has to pass the check or, for an invitation,
    // be edited first.
    m_btnApply->setEnabled(false);
}

bool AssociationNamePopup::check_valid() {
    const std::string name = m_inpClubName->text();
    std::string fault;
    if (name.empty()) {
        // An empty field is filled with the club's own name, but the check still fails, with an
        // empty message. The player sees the suggestion and has to click again to accept it.
        m_inpClubName->setText(OzmClubManager::inst().GetClubName());
    } else if (OzmGlobal::IsValidString(name, true, &fault)) {
        // The filtered name goes into the field and is compared with what was typed. If they
        // differ, the filtered text stays there and the message tells why the name was refused.
        m_inpClubName->setText(OzmDataManager::inst().ChatFiltering(name));
        if (m_inpClubName->text() == name) return true;
        fault = localText("clientMsg", kForbiddenCharacter);
    }
    ReceiveMessage(fault);
    return false;
}

void AssociationNamePopup::OnClickCheckDuplicate() {
    // The check is made here, without a request to the server.
    if (!check_valid()) return;
    m_lblMessage->clear();
    m_btnApply->setEnabled(true);
}

void OzmCtrlPopupAssosiationFound::SetPopup() {
    openEmpty();
    part("btnApply").as<OzmCtrlPrice>().SetPrice(AssociationRules::kFoundingSP);
}

void OzmCtrlPopupAssosiationFound::OnClickApply() {
    if (check_valid()) OzmWebServer::inst().RequestAssociationFound(m_inpClubName->text());
}

void OzmCtrlPopupAssosiationFound::OnSuccessFound() {
    toast("foundSuccess");
    close();
}

void OzmCtrlPopupAssosiationChangeName::SetPopup(int funds) {
    m_iContribution = funds;
    openEmpty();
    part("lblNote").as<Label>().setText(
        localText("label", "levelInfo", OzmGlobal::associationNameChangeCost));
}

void OzmCtrlPopupAssosiationChangeName::OnClickApply() {
    if (!check_valid()) return;
    // Compares with the funds handed over when the popup opened, and spares the server a request
    // that the association cannot pay for.
    if (m_iContribution < OzmGlobal::associationNameChangeCost)
        return ReceiveMessage(localText("serverMsg", kCannotAfford));
    OzmWebServer::inst().RequestAssociationNameChange(m_inpClubName->text());
}

void OzmCtrlPopupAssosiationChangeName::OnSuccessChange() {
    toast("save");
    close();
}

OzmCtrlPopupAssosiationInvite::OzmCtrlPopupAssosiationInvite() {
    // The name here belongs to an existing club, so it skips check_valid, and any text enables the
    // button.
    m_inpClubName->change.callback = [this] { m_btnApply->setEnabled(!m_inpClubName->text().empty()); };
}

void OzmCtrlPopupAssosiationInvite::ReceiveMessage(const std::string& text) {
    isActive() ? AssociationNamePopup::ReceiveMessage(text) : OzmCtrlManager::ActiveMessage(text);
}

void OzmCtrlPopupAssosiationInvite::OnClickApply() {
    // Testing the button holds back an empty name, and also one that was just rejected and not yet
    // edited.
    if (m_btnApply->isEnabled()) OzmWebServer::inst().RequestAssociationInvite(m_inpClubName->text());
}

void OzmCtrlPopupAssosiationInvite::OnSuccessInvite() {
    toast("inviteSuccess");
    close();
}

}  // namespace ozm
