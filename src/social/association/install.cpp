/*
 * Hooks the association feature into the program: it registers the row classes, the panel and the
 * popups, and then binds server replies to their methods. List and building replies go to the
 * panel, while founding, renaming and inviting report to the popup that sent them.
 */
#include "social/install.hpp"

#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "social/association/AssociationFundPopups.hpp"
#include "social/association/AssociationNamePopups.hpp"
#include "social/association/OzmCtrlPopupAssosiationAdjust.hpp"
#include "social/association/OzmCtrlPopupAssosiationChangeEmblem.hpp"
#include "social/association/OzmCtrlPopupAssosiationMandate.hpp"
#include "social/association/OzmPanelAssosiation.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

// The panel and all of the popups take their layouts from this one place.
constexpr std::string_view kLayouts = "social/association";

// Ties each message to the method that handles it. The method's parameters must suit the reply:
// most take the received records, while the building and purchase handlers take none.
void addReplyRows(ReplyRows& replies) {
    using enum eOzmMessage;
    using Screen = OzmPanelAssosiation;
    replies.onSuccess(AssociationInfo).toShown(&Screen::OnReceiveAssociationInfo);
    replies.onSuccess(AssociationSearchList).toShown(&Screen::OnReceiveAssociationSearchList);
    replies.onSuccess(AssociationMemberList).toShown(&Screen::OnReceiveAssociationMemberList);
    replies.onSuccess(AssociationBuildingInfo).toShown(&Screen::OnReceiveAssociationBuff);
    replies.onSuccess(AssociationShopList).toShown(&Screen::OnReceiveAssociationShopList);
    replies.onSuccess(AssociationBuyItem).toShown(&Screen::OnSuccessBuyItem);

    // Founding changes both the own club and its association, so both are requested again, and the
    // panel then learns of its membership through the usual info reply. The popup is told of the
    // success as well.
    replies.onSuccess(AssociationFound)
        .followUp(&OzmWebServer::RequestMyClubInfo)
        .followUp(&OzmWebServer::RequestAssociationInfo)
        .to(&OzmCtrlPopupAssosiationFound::OnSuccessFound);
    // A refusal is shown inside the popup, where the user can correct the entry.
    replies.onFailure(AssociationFound).errorInto<OzmCtrlPopupAssosiationFound>();
    // The new name reaches the panel through the follow-up info, not from the popup.
    replies.onSuccess(AssociationNameChange)
        .followUp(&OzmWebServer::RequestAssociationInfo)
        .to(&OzmCtrlPopupAssosiationChangeName::OnSuccessChange);
    replies.onFailure(AssociationNameChange).errorInto<OzmCtrlPopupAssosiationChangeName>();
    // No follow-up here: an invitation alone does not alter what the panel shows.
    replies.onSuccess(AssociationInvite).to(&OzmCtrlPopupAssosiationInvite::OnSuccessInvite);
    replies.onFailure(AssociationInvite).errorInto<OzmCtrlPopupAssosiationInvite>();
}

}  // namespace

// Call it once the managers and the current layouts are available, since it registers with each of
// them.
void installAssociation() {
    // The panel's lists create these rows by type, so the classes are registered ahead of the
    // panel.
    Layouts::current()
        .registerClasses<OzmCtrlItemAssosiation, OzmCtrlItemAssosiationBuff, OzmCtrlItemAssosiationMember,
                         OzmCtrlItemAssosiationShopList>();
    OzmPanelManager::inst().add<OzmPanelAssosiation>(kLayouts);

    // Each popup that the panel fetches with GetCtrl is added here; a new one needs its own line.
    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlPopupAssosiationFound>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationChangeName>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationChangeEmblem>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationInvite>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationDonation>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationLevelUp>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationUpgrade>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationAdjust>(kLayouts);
    controls.add<OzmCtrlPopupAssosiationMandate>(kLayouts);

    // Comes last, when the panel and the popups that the replies address have been added.
    addReplyRows(OzmWebServer::inst().replies());
}

}  // namespace ozm
