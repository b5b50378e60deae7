#pragma once

#include "squad/card/OzmCtrlCard.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// Takes a hero of grade A or S, who is enhanced and levelled far enough, to the next grade.
/// Layout attribute: `isFree`.
class OzmCtrlPopupHeroUpgrade : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupHeroUpgrade;

    explicit OzmCtrlPopupHeroUpgrade(Attributes& attributes);

    /// Opens for the card at that index of the club's player list.
    void SetPopup(int index);
    void OnSuccessUpgrade(const CPlayer& card);
    void OnUpgradeRefused() { setRequesting(false); }
    void OnClickExit() override;

private:
    void showGuide();
    void addGuideRow(int grade, int fewest, int most);
    int price() const;
    void setRequesting(bool requesting);
    void OnClickUpgrade();
    void OnPopupOK(int handle);

    Handle<OzmCtrlCard> m_srcCard = part("hero");
    Handle<OzmCtrlCard> m_DestCard = part("upgraded");
    Handle<Label> m_lblPrice = part("lblPrice");
    Handle<Button> m_btnApply = part("btnApply");
    Handle<OzmCtrlList> m_ctrlView = part("guide");
    bool isFree = false;
    bool m_bRequest = false;
};

}  // namespace ozm
