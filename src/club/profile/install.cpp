/*
 * Makes the club profile known to the rest of the program: its layout classes, its panel, its
 * popups and the handlers for server replies. The handlers are lambdas or member functions whose
 * receiver is a popup or the club panel, so a reply finds its screen by type. One public function
 * does all of this and calls the two helpers for the reply rows last.
 */
#include "club/profile/install.hpp"

#include "club/looks/OzmCtrlPopupEmblem.hpp"
#include "club/looks/OzmCtrlPopupUniform.hpp"
#include "club/profile/AuctionRows.hpp"
#include "club/profile/OzmCtrlItemHistory.hpp"
#include "club/profile/OzmCtrlMyInfo.hpp"
#include "club/profile/OzmCtrlPopupChangeClubName.hpp"
#include "club/profile/OzmCtrlPopupLevelup.hpp"
#include "club/profile/OzmCtrlPopupSocialDesc.hpp"
#include "club/profile/OzmPanelClub.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

void addRenameReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    using Popup = OzmCtrlPopupChangeClubName;
    // Club creation asks the same question, so these two reach the popup only while it is shown.
    replies.onSuccess(DuplicateClubName).toShown([](Popup& popup, const Reply& reply) {
        // A parameter of 0 is handed to the popup as true, any other value as false.
        popup.OnSuccessDuplicateClubName(reply.param() == 0);
    });
    // The error text goes into the popup's own message instead of a separate one.
    replies.onFailure(DuplicateClubName).toShown([](Popup& popup, const Reply& reply) {
        popup.ReceiveMessage(errorText(reply));
    });

    // The new name also has to reach the club copy, so the club's data is requested again after a
    // successful change.
    replies.onSuccess(ChangeClubName)
        .to(&Popup::OnSuccessChangeClubName)
        .followUp(&OzmWebServer::RequestMyClubData);
    replies.onFailure(ChangeClubName).errorInto<Popup>();
}

// Both season lists end up in the same history control, each through its own setter. The panel
// exposes that control publicly for this purpose.
void addHistoryReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(TQLeagueSeasonHistory)
        .toShown([](OzmPanelClub& screen, const CLumenLeagueSeasonHistoryList& seasons) {
            screen.m_ctrlHistory->SetTQLeagueSeasonList(seasons);
        });
    replies.onSuccess(LeagueSeasonHistory)
        .toShown([](OzmPanelClub& screen, const CWorldRankingSeasonHistoryList& seasons) {
            screen.m_ctrlHistory->SetWorldRankingSeasonList(seasons);
        });
}

}  // namespace

void installClubProfile() {
    // Classes that layouts may name are registered apart from the panel and the popups, which go
    // to their own managers below.
    Layouts::current()
        .registerClasses<OzmCtrlHistory, OzmCtrlItemClubSocial, OzmCtrlItemHistory, OzmCtrlMyInfo>();
    Layouts::current()
        .registerClasses<OzmCtrlItemAuction, OzmCtrlItemAuctionRegister, OzmCtrlItemAuctionClose,
                         OzmCtrlItemAuctionTender>();
    OzmPanelManager::inst().add<OzmPanelClub>("club");

    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlPopupChangeClubName>("club");
    controls.add<OzmCtrlPopupEmblem>("club");
    controls.add<OzmCtrlPopupLevelup>("club");
    controls.add<OzmCtrlPopupSocialDesc>("club");
    controls.add<OzmCtrlPopupUniform>("club");

    addRenameReplies(OzmWebServer::inst().replies());
    addHistoryReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
