#pragma once

#include "server/records/ItemRecords.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// Sells every normal piece up to a grade.
class OzmCtrlPopupCabinetSell : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupCabinetSell;

    OzmCtrlPopupCabinetSell();

    void SetPopup(CCabinetList cabinet);
    /// The server's count of the proceeds, which may differ from the estimate when the cabinet has changed.
    void OnSuccessSell(int proceeds);

private:
    void OnClickSellGradeType(int grade);
    void OnClickSell();
    void OnPopupOK(int handle);

    Handle<OzmTabRow> m_grades = part("grades");
    Handle<Button> m_btnSell = part("btnSell");
    Handle<Label> m_lblResult = part("lblResult");
    CCabinetList m_cabinet;
    int m_iSelectIndex = 0;
    int m_proceeds = 0;
};

/// Tells what the sale of something has brought.
void toastProceeds(const std::string& sold, int proceeds);

}  // namespace ozm
