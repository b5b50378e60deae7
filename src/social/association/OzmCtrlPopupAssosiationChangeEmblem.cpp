/*
 * Edits the web address of the association's emblem, with a preview before it is sent. The field,
 * the preview and the request all work on an address without scheme, so both buttons strip it
 * first.
 */
#include "social/association/OzmCtrlPopupAssosiationChangeEmblem.hpp"

#include "foundation/rules/AssociationRules.hpp"
#include "server/OzmWebServer.hpp"
#include "social/association/AssociationTexts.hpp"

namespace ozm {

OzmCtrlPopupAssosiationChangeEmblem::OzmCtrlPopupAssosiationChangeEmblem() {
    on("OnClickPreView", &OzmCtrlPopupAssosiationChangeEmblem::OnClickPreView);
    on("OnClickApply", &OzmCtrlPopupAssosiationChangeEmblem::OnClickApply);
    m_inpAddress->setLimit(AssociationRules::kMaxAddressLength);
}

// Takes the address as stored and previews it at once, so the popup opens on the present emblem.
void OzmCtrlPopupAssosiationChangeEmblem::SetPopup(const std::string& address) {
    open();
    m_inpAddress->setText(address);
    OnClickPreView();
}

void OzmCtrlPopupAssosiationChangeEmblem::OnClickPreView() {
    removeScheme();
    m_sprPicture->SetTexture(emblemAddress(m_inpAddress->text()));
}

void OzmCtrlPopupAssosiationChangeEmblem::OnClickApply() {
    // Stripped again here, since the text may have changed after the last preview.
    removeScheme();
    OzmWebServer::inst().RequestAssociationEmblemChange(m_inpAddress->text());
    close();
}

void OzmCtrlPopupAssosiationChangeEmblem::removeScheme() {
    const std::string typed = m_inpAddress->text();
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (typed.starts_with(scheme)) m_inpAddress->setText(typed.substr(scheme.size()));
    }
}

}  // namespace ozm
