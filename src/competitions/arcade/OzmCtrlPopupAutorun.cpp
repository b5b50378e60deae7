/*
 * Takes the number of matches for auto-play, bounded by the items the club holds, and passes it on
 * through AutoPlay.
 */
#include "competitions/arcade/OzmCtrlPopupAutorun.hpp"

#include "live/AutoPlay.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kAnswerHandle = 10;

}  // namespace

OzmCtrlPopupAutorun::OzmCtrlPopupAutorun() {
    on("OnChangeInputCount", &OzmCtrlPopupAutorun::OnChangeInputCount);
    on("OnClickOK", &OzmCtrlPopupAutorun::OnClickOK);
}

void OzmCtrlPopupAutorun::SetPopupAutorun(SceneObject& objParent) {
    open();
    m_objReceive = objParent;
    maxCnt = OzmClubManager::inst().GetInvenCount(eOzmInventory::AutoMatch);
    m_lblContents->setText(localText("popupMsg", "startAutoMatch", maxCnt));
    m_inpCount->setText(std::to_string(maxCnt));
    m_toogleUse->setOn(OzmDataManager::inst().options.m_bConditionCharge);
    // Brings the button in line with the count just filled in, so a club without items cannot
    // confirm.
    OnChangeInputCount();
}

int OzmCtrlPopupAutorun::typedCount() const {
    return parseInt(m_inpCount->text()).value_or(0);
}

void OzmCtrlPopupAutorun::OnChangeInputCount() {
    // The cap comes before the button check. With 5 items, 9 becomes 5; text that is no number
    // counts as 0 and disables the button.
    if (typedCount() > maxCnt) m_inpCount->setText(std::to_string(maxCnt));
    m_btnApply->setEnabled(typedCount() > 0);
}

void OzmCtrlPopupAutorun::OnClickOK() {
    AutoPlay::inst().m_limitCnt = typedCount();
    OzmDataManager& data = OzmDataManager::inst();
    data.options.m_bConditionCharge = m_toogleUse->isOn();
    data.WriteOptionFile();
    // The receiver starts auto-play from m_limitCnt, so the count is stored before this message
    // goes out.
    m_objReceive->send("OnPopupOK", kAnswerHandle);
    close();
}

}  // namespace ozm
