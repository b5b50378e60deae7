/*
 * Describes one camp of a card, which counts as finished once its gain or penalty is not 0. A
 * running camp shows a waiting text, the price of finishing now and the means to cancel; a
 * finished one shows its ability changes and the price of training again. Each question has its
 * own handle, which OnPopupOK turns into a server request or a message to the parent.
 */
#include "development/slots/OzmCtrlPopupTrainingDesc.hpp"

#include <algorithm>

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"

namespace ozm {
namespace {

constexpr int kCancelHandle = 4;
constexpr int kFinishHandle = 100;
constexpr int kReTrainHandle = 110;
constexpr int kSecondsPerHour = 3600;

}  // namespace

OzmCtrlPopupTrainingDesc::OzmCtrlPopupTrainingDesc() {
    on("OnClickReTraining", &OzmCtrlPopupTrainingDesc::OnClickReTraining);
    on("OnClickImmediately", &OzmCtrlPopupTrainingDesc::OnClickImmediately);
    on("OnClickTrainingCancel", &OzmCtrlPopupTrainingDesc::OnClickTrainingCancel);
}

void OzmCtrlPopupTrainingDesc::SetPopup(SceneObject& parent, int playerID, int slot) {
    const CampSlot camp = CampSlot::of(OzmClubManager::inst().GetPlayerbyPlayerID(playerID), slot);
    const bool isFinished = camp.isFinished();
    m_parent = parent;
    // Must come before CalcImmediateGP below, which finds the card through m_socket.
    openFor(camp.socket);
    m_ctrlItem->SetData(camp);
    m_lblName->setText(campName(camp.id));
    m_lblContent1->setText(isFinished ? abilityLines(camp.bonus()) : localText("player", "training") + "...");
    m_lblPrice->setText(formatText("{0} GP", isFinished ? OzmGlobal::m_changeTrainingGP : CalcImmediateGP()));
    m_btnReTraining->setActive(isFinished);
    m_btnImmediately->setActive(!isFinished);
    m_btnCancel->setActive(!isFinished);
}

int OzmCtrlPopupTrainingDesc::CalcImmediateGP() const {
    const CPlayer& card = OzmClubManager::inst().GetPlayerbyPlayerID(m_socket.playerID);
    // The cooldown counts from the last update, not from now. With an update at 100 and a cooldown
    // of 7300, the end is 7400, so at time 200 there are 7200 seconds left, priced as 2 hours.
    const float end =
        OzmCardManager::inst().m_fLastUpdateTime + card.integer(eOzmMSGPlayer::TrainingCampCool);
    const int secondsLeft = std::max(0, static_cast<int>(end - scene().time()));
    // The division drops the started hour: 7199 seconds count as 1 hour, and less than 3600 as 0.
    return OzmGlobal::trainingImmediatePrice(secondsLeft / kSecondsPerHour);
}

void OzmCtrlPopupTrainingDesc::OnClickReTraining() {
    askToSpendGP(kReTrainHandle, OzmGlobal::m_changeTrainingGP, "reTraining", "e158", "detail/icon_reset");
}

void OzmCtrlPopupTrainingDesc::OnClickImmediately() {
    // Worked out again at the tap, as time has passed since the label was filled.
    askToSpendGP(kFinishHandle, CalcImmediateGP(), "immediateDesc", "immediate", "detail/icon_soon");
}

void OzmCtrlPopupTrainingDesc::OnClickTrainingCancel() {
    OzmCtrlManager::ActivePopup(kCancelHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "cancelTraining"));
}

void OzmCtrlPopupTrainingDesc::OnPopupOK(int handle) {
    switch (handle) {
        case kCancelHandle: OzmWebServer::inst().RequestTrainingCampCancel(m_socket.playerID); break;
        case kFinishHandle: OzmWebServer::inst().RequestTrainingCampEarlyComplete(m_socket.playerID); break;
        case kReTrainHandle: m_parent->send("OnClickTrainingField", m_socket.slot); break;
        // Returns without reaching the exit below, so this popup stays open after an answer meant
        // for the base.
        default: return SlotDescription::OnPopupOK(handle);
    }
    OnClickExit();
}

}  // namespace ozm
