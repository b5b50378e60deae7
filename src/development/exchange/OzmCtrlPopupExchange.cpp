/*
 * Trades a card for one of the board's candidates, again and again until the player confirms or
 * the slots run out. The base class draws the board and counts the trades, and this popup derives
 * the price, labels and buttons from that count. The first board after opening is special: it may
 * show that an earlier cycle was left unconfirmed, in which case the pending card takes the place
 * of the one chosen. Questions return through OnPopupOK, where the handle tells which one was
 * answered.
 */
#include "development/exchange/OzmCtrlPopupExchange.hpp"

#include "development/growth/OzmPanelPlayer.hpp"
#include "foundation/rules/Formulas.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardChecks.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

using OzmGlobal::kExchangeSlots;

constexpr int kConfirmHandle = 0;
constexpr int kTradeHandle = 1;
// The slot is added to this value, so slot 3 is asked as 13. With eight slots the range ends at
// 17, below the base class's lock handles, which begin at 20.
constexpr int kFirstUnlockHandle = 10;

}  // namespace

OzmCtrlPopupExchange::OzmCtrlPopupExchange() {
    on("SetPopup", &OzmCtrlPopupExchange::SetPopup);
    on("OnClickExchange", &OzmCtrlPopupExchange::OnClickExchange);
    on("OnClickApply", &OzmCtrlPopupExchange::OnClickApply);
    on("OnClickShuffleUnlock", &OzmCtrlPopupExchange::OnClickShuffleUnlock);
}

void OzmCtrlPopupExchange::SetPopup(int playerIdx) {
    // Set before openBoard, which may deliver a known board at once; that board has to count as
    // the first.
    m_bEnable = true;
    m_fpCardDetail->CopyPlayerData(eDisplayCardType::Detail, playerIdx);
    // Both buttons stay off until a board has arrived and enableButtons knows the number of
    // trades.
    m_btnExchange->setEnabled(false);
    m_btnConfirm->setEnabled(false);
    openBoard();
}

// Here rather than on the close button, since the back key hides a popup without asking it.
void OzmCtrlPopupExchange::onDisable() {
    if (OzmPanelPlayer* screen = OzmPanelManager::GetEnablePanel<OzmPanelPlayer>()) {
        // The card on display may have changed since the popup opened, so the player screen is
        // pointed at the present one before it is told to update.
        if (m_fpCardDetail->isFootballer()) OzmPanelPlayer::SetTargetCard(m_fpCardDetail->GetID());
        screen->reserveUpdateCard();
    }
}

void OzmCtrlPopupExchange::SetVirtualTargetCard(const CPlayer& card) {
    m_fpCardDetail->SetPlayerData(eDisplayCardType::Detail, card);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().CheckNewPlayer();
}

void OzmCtrlPopupExchange::OnReciveExchange(const CExchangeInfo& board) {
    const int pendingID = board.integer(CExchangeInfo::Column::ExchangePlayerID);
    const CPlayer* pending = OzmClubManager::inst().findPlayer(pendingID);
    // The flag is used up by the first board. The board requested below therefore cannot trigger
    // another request, even if its pending card is missing too.
    const bool isFirstBoard = std::exchange(m_bEnable, false);
    // The cycle has ended with its card, so this board and its price no longer hold.
    if (isFirstBoard && pendingID != 0 && !pending) OzmWebServer::inst().RequestExchangeInfo();

    const bool resumesCycle = isFirstBoard && pending;
    // A pending card is shown before the base class draws the board and before the price is worked
    // out.
    if (resumesCycle) SetVirtualTargetCard(*pending);
    m_lblState->setText(resumesCycle ? localText("label", "yetExchanged") : "");

    ExchangeBoard::OnReciveExchange(board);
    // The base class has just updated impossibleCount, which the price, the labels and the buttons
    // depend on.
    m_lblPrice->setText(OzmGlobal::MakeNumFormat(GetCurrentPrice()));
    m_lblTimeDesc->setText(localText("label", impossibleCount > 0 ? "exchangeAlram" : "ex305"));
    m_lblExchangeCount->setText(std::to_string(impossibleCount));
    enableButtons();
}

void OzmCtrlPopupExchange::enableButtons() {
    // Confirming needs at least one trade, and trading needs a free slot. With 0 trades only the
    // exchange button works, with 1 to 7 both do, and with all 8 only the confirm button does.
    m_btnConfirm->setEnabled(impossibleCount > 0);
    m_btnExchange->setEnabled(impossibleCount < kExchangeSlots);
}

int OzmCtrlPopupExchange::GetCurrentPrice() const {
    return OzmGlobal::exchangePrice(shownGrade(), impossibleCount);
}

void OzmCtrlPopupExchange::OnClickExchange() {
    if (!m_fpCardDetail->isFootballer()) return toast("impossible");
    if (!OzmGlobal::IsDeleteablePlayer(*m_fpCardDetail, true)) return;
    OzmCtrlManager::ActivePopup(kTradeHandle, &object(), ePopupType::Func,
                                formatText("{0}\n[C73232]{1}[-]", localText("popupMsg", "doExchange"),
                                           localText("shop", "getvippoint", GetCurrentPrice())),
                                localText("label", "ex306"), "items/Icon_Item_card");
}

void OzmCtrlPopupExchange::OnClickApply() {
    // With every slot traded there is nothing left to give up, so the question is skipped.
    if (impossibleCount == kExchangeSlots) return confirm();
    OzmCtrlManager::ActivePopup(
        kConfirmHandle, &object(), ePopupType::Confirm,
        formatText("{0}\n{1}", localText("popupMsg", "exchangeOK"), localText("popupMsg", "continue")));
}

void OzmCtrlPopupExchange::OnClickShuffleUnlock(int slot) {
    OzmCtrlManager::ActivePopup(kFirstUnlockHandle + slot, &object(), ePopupType::Confirm,
                                localText("popupMsg", "shuffleunlock"));
}

void OzmCtrlPopupExchange::OnPopupOK(int handle) {
    if (handle == kTradeHandle) return trade();
    if (handle == kConfirmHandle) return confirm();
    // The two fixed handles must be tested first: 0 would give slot -10 here and pass as an
    // unlock. A lock handle such as 23 gives 13, which is no slot, and goes on to the base class.
    if (const int slot = handle - kFirstUnlockHandle; slot < kExchangeSlots)
        return OzmWebServer::inst().RequestExchangeShuffleLock(slot, false);
    ExchangeBoard::OnPopupOK(handle);
}

void OzmCtrlPopupExchange::trade() {
    // The price is worked out again when the question is answered, so the check uses the present
    // number of trades.
    if (OzmClubManager::inst().GetGP() < GetCurrentPrice()) {
        return OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughGP, nullptr, ePopupType::Confirm,
                                           localText("popupMsg", "notEnoughGP"));
    }
    m_btnConfirm->setEnabled(true);
    // Stays off until the next board arrives, which keeps a second trade from being sent
    // meanwhile. enableButtons then sets both buttons from the new count.
    m_btnExchange->setEnabled(false);
    OzmWebServer::inst().RequestExchange(m_fpCardDetail->GetID());
}

void OzmCtrlPopupExchange::confirm() {
    OzmWebServer::inst().RequestExchangeConfirmation();
    OnClickExit();
}

void OzmCtrlPopupExchange::announceSigning() const {
    // The name is escaped because square brackets are markup in these texts; the colour tags
    // around it must stay unescaped.
    toast("scout", formatText("[ff3c00]{0}[-]", OzmGlobal::m_szGradeName.at(shownGrade())),
          formatText("[e4ff00]{0}[-]", escapeMarkup(m_fpCardDetail->GetName())));
}

}  // namespace ozm
