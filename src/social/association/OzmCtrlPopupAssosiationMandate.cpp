/*
 * Appoints a member club as deputy or leader in two stages. Apply only opens a confirm popup with
 * the chosen role as its handle; the yes returns that handle to OnPopupOK, which sends the
 * matching request.
 */
#include "social/association/OzmCtrlPopupAssosiationMandate.hpp"

#include "platform/toolkit/Markup.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {

OzmCtrlPopupAssosiationMandate::OzmCtrlPopupAssosiationMandate() {
    on("OnClickType", &OzmCtrlPopupAssosiationMandate::OnClickType);
    on("OnClickApply", &OzmCtrlPopupAssosiationMandate::OnClickApply);
    on("OnPopupOK", &OzmCtrlPopupAssosiationMandate::OnPopupOK);
}

void OzmCtrlPopupAssosiationMandate::SetPopup(int clubId, const std::string& clubName) {
    open();
    m_iID = clubId;
    // Escaped here, so callers pass the plain name; the question in OnClickApply reuses the
    // escaped label text.
    m_lblName->setText(escapeMarkup(clubName));
    m_firstRole->setOn(true);
    // Resets the choice along with the toggle, or a Leader picked for an earlier member would
    // still be in force.
    OnClickType(SubLeader);
}

void OzmCtrlPopupAssosiationMandate::OnClickApply() {
    const std::string office = localText("label", m_iSelectIndex == Leader ? "leader" : "subLeader");
    OzmCtrlManager::ActivePopup(m_iSelectIndex, &object(), ePopupType::Confirm,
                                localText("popupMsg", "assosiationMandate", m_lblName->text(), office));
}

void OzmCtrlPopupAssosiationMandate::OnPopupOK(Role role) {
    OzmWebServer& server = OzmWebServer::inst();
    role == Leader ? server.RequestAssociationLeaderChange(m_iID)
                   : server.RequestAssociationSubLeaderChange(m_iID);
    // Closes only after the confirmation; until then the popup keeps its member and role.
    close();
}

}  // namespace ozm
