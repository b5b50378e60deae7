/*
 * Ties the server's replies about exchanges, shuffles and locks to the club manager, the two
 * popups and the requests that have to follow. The rows that both popups need come from one
 * template, and those of a trade are written out for the exchange popup alone.
 */
#include "development/exchange/install.hpp"

#include "development/exchange/OzmCtrlPopupExchange.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;

// Popup must have OnReciveExchange(), taking a board, and OnUpdateShuffleLock() without arguments,
// as the rows call both.
template <class Popup>
void addPopup(ReplyRows& replies) {
    OzmCtrlManager::inst().add<Popup>("development/exchange");
    replies.onSuccess(ExchangeInfo, ExchangePlayerShuffle, ExchangeShuffleLock)
        .toShown([](Popup& popup, const CExchangeInfo& board) { popup.OnReciveExchange(board); });
    replies.onSuccess(InventoryItemList).toShown([](Popup& popup) { popup.OnUpdateShuffleLock(); });
}

}  // namespace

void installExchange() {
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(Exchange, ExchangePlayerShuffle, ExchangeShuffleLock)
        .to(&OzmClubManager::SetShuffleInfo);
    // A trade is made in the exchange popup, so the shuffle popup does not hear of it.
    replies.onSuccess(Exchange)
        .toShown(&OzmCtrlPopupExchange::SetVirtualTargetCard)
        .toShown(&OzmCtrlPopupExchange::OnReciveExchange);
    addPopup<OzmCtrlPopupExchange>(replies);
    addPopup<OzmCtrlPopupShuffle>(replies);

    replies.onSuccess(Exchange).followUp(&OzmWebServer::RequestMyClubData);
    // Both kinds of failure lead to enableButtons(); the error toast belongs to this one only.
    replies.onFailure(Exchange).errorToast().toShown(&OzmCtrlPopupExchange::enableButtons);
    replies.onServerFault(Exchange).toShown(&OzmCtrlPopupExchange::enableButtons);
    replies.onSuccess(ExchangeConfirmation).to([](OzmCtrlPopupExchange& popup) { popup.announceSigning(); });
    replies.onSuccess(ExchangePlayerShuffle).followUp(&OzmWebServer::RequestMyClubInfo);
    // The reply to this request is the InventoryItemList that addPopup() passes on to
    // OnUpdateShuffleLock().
    replies.onSuccess(ExchangeShuffleLock).run([] {
        OzmWebServer::inst().RequestInventoryItemList(eOzmInventory::ShuffleLock);
    });
}

}  // namespace ozm
