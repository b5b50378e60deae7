/*
 * Makes the detail view, its parts and its popups known to the layouts and the control manager,
 * and sets what follows when the server answers a request about a card's slots or training camps.
 * A successful slot change refreshes the detail view and asks for the club's data again, while the
 * end of a camp leads to a new request for the camp list.
 */
#include "development/detail/install.hpp"

#include "development/detail/CardSheet.hpp"
#include "development/detail/OzmCtrlPopupDetail.hpp"
#include "development/detail/PrivateTacticsPage.hpp"
#include "development/slots/OzmCtrlPopupSkillDesc.hpp"
#include "development/slots/OzmCtrlPopupSocketInfo.hpp"
#include "development/slots/OzmCtrlPopupTraining.hpp"
#include "development/slots/OzmCtrlPopupTrainingDesc.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "squad/card/OzmCardManager.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;

constexpr int kNoOutcome = -1;

/// The refresh of the detail view. Only an upgrade and a socket's enhancement have an outcome to pass on.
auto refreshDetail(eOzmMessage message) {
    const bool hasOutcome = message == SocketEnhance || message == PlayerUpgradeEquipment;
    // Captures by copy, because it runs when a reply comes, after this function has returned. The
    // view is looked up only then, so the refresh goes to the one that the current screen uses at
    // that time.
    return [message, hasOutcome](const Reply& reply) {
        const int outcome = hasOutcome ? reply.param() : kNoOutcome;
        OzmWebServer::inst().startRoutine(OzmCtrlPopupDetail::current().OnUpdatePopupData(message, outcome));
    };
}

void addSlotReplies(ReplyRows& replies) {
    for (const eOzmMessage message :
         {ChangePlayerSkill, SocketExpansion, SocketEnhance, SocketRemove, PlayerUpgradeEquipment}) {
        replies.onSuccess(message).run(refreshDetail(message)).followUp(&OzmWebServer::RequestMyClubData);
    }
    // Of the slot changes, only an expansion also asks for the socket inventory.
    replies.onSuccess(SocketExpansion).run([] {
        OzmWebServer::inst().RequestInventoryItemList(eOzmInventory::Socket);
    });
    // Both kinds of failure end in enableEnhancement, as neither runs the refresh that a success
    // does.
    replies.onFailure(SocketEnhance).errorToast().toShown(&OzmCtrlPopupSocketInfo::enableEnhancement);
    replies.onServerFault(SocketEnhance).toShown(&OzmCtrlPopupSocketInfo::enableEnhancement);
}

void addCampReplies(ReplyRows& replies) {
    replies.onSuccess(TrainingCamp).to(&OzmCtrlPopupTraining::OnTrainingStarted);
    // Any result counts here, so a refused cancellation also fetches the list; the toast below
    // needs a success.
    replies.onAnyResult(TrainingCampCancel, TrainingCampComplete, TrainingCampEarlyComplete)
        .to([](OzmCardManager& cards) { cards.m_bChangedJustProperty = true; })
        .followUp(&OzmWebServer::RequestTrainingCampList);
    replies.onSuccess(TrainingCampComplete, TrainingCampEarlyComplete).toast("complete");
}

}  // namespace

void installCardDetail() {
    Layouts::current()
        .registerClasses<CardSheet, PrivateTacticsPage, OzmCtrlFieldItemSkill, OzmCtrlFieldItemTraining,
                         OzmCtrlItemTrainingNation>();
    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlPopupDetail>("development/detail");
    controls.add<OzmCtrlPopupSkillDesc>("development/slots");
    controls.add<OzmCtrlPopupSocketInfo>("development/slots");
    controls.add<OzmCtrlPopupTraining>("development/slots");
    controls.add<OzmCtrlPopupTrainingDesc>("development/slots");
    addSlotReplies(OzmWebServer::inst().replies());
    addCampReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
