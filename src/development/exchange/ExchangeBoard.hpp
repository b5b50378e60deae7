#pragma once

#include "foundation/rules/ExchangeAndCollection.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/Controls.hpp"

namespace ozm {

class OzmCtrlField;

/// The base of the two popups that show the club's exchange board. It runs the <exchangeBoard> of their
/// layouts: the eight candidates, the time until they change, the re-roll and the locks.
class ExchangeBoard : public OzmCtrlPopup {
public:
    ExchangeBoard();

    virtual void OnReciveExchange(const CExchangeInfo& board);
    void OnUpdateShuffleLock();

protected:
    /// Opens the popup on the board that the club knows.
    void openBoard();
    /// The grade that the candidates are shown in; 0 for none.
    virtual int shownGrade() const = 0;
    /// The footballer whom a re-roll must not offer.
    virtual int baseLicense() const = 0;
    /// Whoever overrides it passes on the handles that are not his.
    virtual void OnPopupOK(int handle);

    /// The slots that have been traded in this cycle.
    int impossibleCount = 0;
    int m_lockedCount = 0;

private:
    void drawSlot(const CExchangeInfo& board, int slot);
    Routine StartCoolTime(float endTime);
    void OnClickShuffle();
    void OnClickShuffleLock(int slot);

    Handle<OzmCtrlField> m_ctrlField;
    Handle<Label> m_lblCoolTime = part("lblCoolTime");
    Handle<Label> m_lblLockCount = part("lblLockCount");
    Handle<Label> m_lblLockedCount = part("lblLockedCount");
    Handle<Button> m_btnShuffle = part("btnShuffle");
};

/// The board without a card to trade, as the home screen offers it.
class OzmCtrlPopupShuffle : public ExchangeBoard {
public:
    static constexpr eCtrl kId = eCtrl::PopupShuffle;

    OzmCtrlPopupShuffle() { on("SetPopup", &OzmCtrlPopupShuffle::SetPopup); }
    void SetPopup() { openBoard(); }

private:
    int shownGrade() const override { return 0; }
    int baseLicense() const override { return 1; }
};

}  // namespace ozm
