/*
 * Offers the training camps for one slot of a card and sends the chosen one to the server.
 * SetPopup rebuilds the list, a tap on a camp records it and unlocks the start button,
 * OnClickApply checks the SP and asks, and OnPopupOK sends the request. The selected camp is kept
 * after closing, because the toast names it once the training has started.
 */
#include "development/slots/OzmCtrlPopupTraining.hpp"

#include "development/Questions.hpp"
#include "development/slots/SlotRows.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"

namespace ozm {
namespace {

constexpr int kTrainingStarted = 20;

}  // namespace

void OzmCtrlItemTrainingNation::SetData(const sDataTraining& camp) {
    showCamp(camp.iID, *m_sprCamp, *m_sprNation);
    m_lblNation->setText(campName(camp.iID));
    // The camp data numbers abilities from 1 and the texts from 0, so an iAdven of 1 looks up
    // ability 0. The same holds for iPanal below.
    m_lblAdven->setText(formatText("{0}[FF3333]▲[-]", localText("ability", camp.iAdven - 1)));
    m_lblPanal->setText(formatText("[3333FF]▼[-]{0}", localText("ability", camp.iPanal - 1)));
    m_lblPeriod->setText(formatText("{0}{1}", camp.iPerid, localText("time", "hour")));
    m_lblPrice->setText(formatText("{0} SP", OzmGlobal::MakeNumFormat(camp.iPrice)));
    m_lblPrice->setColor(OzmColorManager::m_Text[OzmColorManager::SP]);
}

OzmCtrlPopupTraining::OzmCtrlPopupTraining() {
    on("OnClickNation", &OzmCtrlPopupTraining::OnClickNation);
    on("OnClickApply", &OzmCtrlPopupTraining::OnClickApply);
    on("OnPopupOK", &OzmCtrlPopupTraining::OnPopupOK);
}

void OzmCtrlPopupTraining::SetPopup(int playerID, int slot) {
    open();
    // Player and slot must be set before the loop, since isInAnotherSlot reads both.
    m_playerID = playerID;
    m_slot = slot;
    // The camp selected at an earlier opening is still stored, so starting stays locked until one
    // is tapped.
    m_btnStart->setEnabled(false);
    m_ctrlView->DeleteAllItem();
    for (const sDataTraining& camp : OzmDataManager::inst().m_mapTaining) {
        if (!isInAnotherSlot(camp.iID)) m_ctrlView->add<OzmCtrlItemTrainingNation>(camp.iID).SetData(camp);
    }
}

bool OzmCtrlPopupTraining::isInAnotherSlot(int camp) const {
    const CPlayer& card = OzmClubManager::inst().GetPlayerbyPlayerID(m_playerID);
    for (int slot = 0; slot < kSlotsPerKind; ++slot) {
        // The slot being filled is passed over, so its present camp is still on offer when it
        // trains again.
        if (slot != m_slot && CampSlot::of(card, slot).id == camp) return true;
    }
    return false;
}

void OzmCtrlPopupTraining::OnClickNation(int camp) {
    m_iSelectedNation = camp;
    m_btnStart->setEnabled(true);
}

void OzmCtrlPopupTraining::OnClickApply() {
    if (!canPaySP(OzmDataManager::inst().GetTraingCamp(m_iSelectedNation).iPrice)) return;
    OzmCtrlManager::ActivePopup(kContinueHandle, &object(), ePopupType::Confirm,
                                formatText("[00AAFF]{0} : {1}[-]\n{2}", localText("label", "trainingCamp"),
                                           campName(m_iSelectedNation), localText("popupMsg", "continue")));
}

void OzmCtrlPopupTraining::OnPopupOK(int handle) {
    // Closes whichever handle is answered; only the matching one goes on to the request.
    OnClickExit();
    if (handle != kContinueHandle) return;
    OzmWebServer::inst().RequestTrainingCamp(m_playerID, m_iSelectedNation, m_slot);
    OzmCardManager::inst().m_bChangedJustProperty = true;
}

void OzmCtrlPopupTraining::OnTrainingStarted() {
    toast(kTrainingStarted, campName(m_iSelectedNation));
}

}  // namespace ozm
