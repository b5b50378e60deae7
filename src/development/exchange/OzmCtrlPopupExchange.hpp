#pragma once

#include "development/exchange/ExchangeBoard.hpp"
#include "squad/card/OzmCtrlCard.hpp"

namespace ozm {

/// Trades one of the club's cards, the target, for a footballer of the board at the same grade.
class OzmCtrlPopupExchange : public ExchangeBoard {
public:
    static constexpr eCtrl kId = eCtrl::PopupExchange;

    OzmCtrlPopupExchange();

    /// The target is that entry of the club's player list.
    void SetPopup(int playerIdx);
    void OnReciveExchange(const CExchangeInfo& board) override;
    void SetVirtualTargetCard(const CPlayer& card);
    int GetCurrentPrice() const;
    void enableButtons();
    /// Tells whom the confirmed trades have brought.
    void announceSigning() const;

    void onDisable() override;

private:
    int shownGrade() const override { return m_fpCardDetail->GetGrade(); }
    int baseLicense() const override { return OzmGlobal::GetBaseLicense(m_fpCardDetail->GetLicense()); }

    void OnClickExchange();
    void OnClickApply();
    void OnClickShuffleUnlock(int slot);
    void OnPopupOK(int handle) override;
    void trade();
    void confirm();

    Handle<OzmCtrlCard> m_fpCardDetail = part("target");
    Handle<Label> m_lblPrice = part("lblTradePrice");
    Handle<Label> m_lblState = part("lblState");
    Handle<Label> m_lblTimeDesc = part("lblTimeDesc");
    Handle<Label> m_lblExchangeCount = part("lblExchangeCount");
    Handle<Button> m_btnExchange = part("btnTrade");
    Handle<Button> m_btnConfirm = part("btnConfirm");
    /// No board has been drawn since the popup opened.
    bool m_bEnable = false;
};

}  // namespace ozm
