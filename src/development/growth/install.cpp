/*
 * Adds the growth screens to the layout, panel and control managers and connects the server's
 * replies to them. A successful reply goes to the view that made the change, and the club data is
 * then requested again.
 */
#include "development/growth/install.hpp"

#include "development/growth/OzmCtrlPopupAddup.hpp"
#include "development/growth/OzmCtrlPopupCombine.hpp"
#include "development/growth/OzmCtrlPopupEnhance.hpp"
#include "development/growth/OzmCtrlPopupExpAdd.hpp"
#include "development/growth/OzmCtrlPopupHeroUpgrade.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

// The four growth modes are reached through the panel's handles, while the hero upgrade is a
// control of its own and is addressed directly.
void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(Addup).toShown(
        [](OzmPanelPlayer& screen, const CPlayer& card) { screen.m_ctrlPopupAddup->OnSuccessAddup(card); });
    replies.onSuccess(Enhance).toShown([](OzmPanelPlayer& screen, const CPlayer& card) {
        screen.m_ctrlPopupEnhance->OnSuccessEnhance(card);
    });
    replies.onSuccess(Combine).toShown([](OzmPanelPlayer& screen, const CPlayer& card) {
        screen.m_ctrlPopupCombine->OnSuccessCombine(card);
    });
    replies.onSuccess(ExpTransfer).toShown([](OzmPanelPlayer& screen, const CPlayer& card) {
        screen.m_ctrlPopupExpAdd->OnSuccessExpAdd(card);
    });
    replies.onSuccess(HeroUpgrade).toShown(&OzmCtrlPopupHeroUpgrade::OnSuccessUpgrade);
    // A refusal and a server fault both end in OnUpgradeRefused, but only the refusal adds an
    // error toast here.
    replies.onFailure(HeroUpgrade).errorToast().toShown(&OzmCtrlPopupHeroUpgrade::OnUpgradeRefused);
    replies.onServerFault(HeroUpgrade).toShown(&OzmCtrlPopupHeroUpgrade::OnUpgradeRefused);
    // The screens read cards from the club's records, so these must be fetched anew after each of
    // the five changes.
    replies.onSuccess(Addup, Enhance, Combine, ExpTransfer, HeroUpgrade)
        .followUp(&OzmWebServer::RequestMyClubData);
}

}  // namespace

void installGrowth() {
    Layouts::current()
        .registerClasses<OzmCtrlPopupAddup, OzmCtrlPopupCombine, OzmCtrlPopupEnhance, OzmCtrlPopupExpAdd>();
    OzmPanelManager::inst().add<OzmPanelPlayer>("development/growth");
    OzmCtrlManager::inst().add<OzmCtrlPopupHeroUpgrade>("development/growth");
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
