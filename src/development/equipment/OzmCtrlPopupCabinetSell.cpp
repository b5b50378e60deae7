/*
 * Sells the normal pieces up to a chosen grade with one request. Each choice of a grade recounts
 * the pieces and their price from the popup's own list, and the sell button asks for confirmation
 * with that estimate. The confirmed request carries only the grade, not the pieces, and the
 * reply's proceeds are shown in a toast as the popup closes.
 */
#include "development/equipment/OzmCtrlPopupCabinetSell.hpp"

#include "server/OzmWebServer.hpp"
#include "widgets/EquipmentPicture.hpp"

namespace ozm {
namespace {

constexpr int kSellHandle = 0;

}  // namespace

void toastProceeds(const std::string& sold, int proceeds) {
    toast("proceeds", sold, formatText("{0}SP", OzmGlobal::MakeNumFormat(proceeds)));
}

OzmCtrlPopupCabinetSell::OzmCtrlPopupCabinetSell() {
    on("OnClickSellGradeType", &OzmCtrlPopupCabinetSell::OnClickSellGradeType);
    on("OnClickSell", &OzmCtrlPopupCabinetSell::OnClickSell);
    on("OnPopupOK", &OzmCtrlPopupCabinetSell::OnPopupOK);
}

void OzmCtrlPopupCabinetSell::SetPopup(CCabinetList cabinet) {
    m_cabinet = std::move(cabinet);
    open();
    m_grades->select(1);
}

void OzmCtrlPopupCabinetSell::OnClickSellGradeType(int grade) {
    m_iSelectIndex = grade;
    // Starts again from zero, since the sum is a member that OnClickSell() quotes later.
    m_proceeds = 0;
    int count = 0;
    for (const CCabinet& record : m_cabinet) {
        const EquipmentLook piece = EquipmentLook::of(record);
        // With grade 2 chosen, normal pieces of grades 1, 2 and 3 give a count of 2 and the sum of
        // the first two prices.
        if (piece.type != toInt(eOzmCabinetType::Normal) || piece.grade > grade) continue;
        ++count;
        m_proceeds += OzmGlobal::m_cabinetSellSP.at(piece.grade);
    }
    m_btnSell->setEnabled(count > 0);
    m_lblResult->setText(localText("cabinet", "sellResult", OzmGlobal::m_szGradeName.at(grade), count,
                                   OzmGlobal::MakeNumFormat(m_proceeds)));
}

void OzmCtrlPopupCabinetSell::OnClickSell() {
    OzmCtrlManager::ActivePopup(kSellHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "sellItem", OzmGlobal::MakeNumFormat(m_proceeds)));
}

void OzmCtrlPopupCabinetSell::OnPopupOK(int handle) {
    // Ignores the confirmation of any other handle.
    if (handle == kSellHandle) OzmWebServer::inst().RequestSellEquipmentGrade(m_iSelectIndex);
}

void OzmCtrlPopupCabinetSell::OnSuccessSell(int proceeds) {
    toastProceeds(localText("label", "item"), proceeds);
    OnClickExit();
}

}  // namespace ozm
