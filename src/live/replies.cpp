/*
 * Connects the server's match replies to the managers that keep their records and to the screens
 * that show them. The result popup sends four requests one after another, and each reply handled
 * here sets the flag that lets it send the next, or tells it that the chain is broken. The result
 * and reward steps also share the live manager's result list: the first fills it, the last adds
 * its reward columns. The reply to the reward request refreshes the club and fetches new cards.
 */
#include "live/replies.hpp"

#include "foundation/OzmDataManager.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/screens/OzmCtrlPopupLiveResult.hpp"
#include "live/screens/OzmPanelLiveReward.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;
using ResultPopup = OzmCtrlPopupLiveResult;

/// The developer's made-up match (F9) is neither played nor given experience.
bool isMadeUpMatch() {
    return OzmDataManager::inst().bIsRewardDebug;
}

// The match ID is kept even for a made-up match; just the start of play is left out.
void startMatch(const CMatchResult& match) {
    OzmWebServer::inst().m_nMatchResultID = match.integer(eOzmMSGMatchResult::ID);
    if (!isMadeUpMatch()) OzmLiveManager::inst().MatchStart();
}

// The popup's club step counts as done once this hands the record over, and the player request
// waits for that.
void showClubExp(ResultPopup& popup, const CClubInfo& club, const CMatchExp& exp) {
    if (!isMadeUpMatch()) popup.OnSetMatchClubExp(club, exp);
}

void showPlayerExp(ResultPopup& popup, const CPlayerList& cards, const CMatchExp& exp) {
    if (!isMadeUpMatch()) popup.OnSetMatchPlayerExp(cards, exp);
}

void keepResult(OzmLiveManager& live, const CMatchResultList& results) {
    live.cMatchResultList = results;
}

/// The first row is read with the list, so that a reply without one breaks the chain before anything changes.
void keepRewards(OzmLiveManager& live, const CMatchResultList& results, const CMatchResult& rewards) {
    using enum eOzmMSGMatchResult;
    // Without a stored row, the reward reply's own list takes its place, so that row 0 exists for
    // the loop below.
    if (!live.cMatchResultList || live.cMatchResultList->empty()) live.cMatchResultList = results;
    // Both ends are included. The other columns of row 0 keep what the match result brought.
    for (auto column = RewardItem0; column <= RewardItemParam2; column = columnAfter(column, 1)) {
        (*live.cMatchResultList)[0].set(column, rewards.text(column));
    }
}

/// The club record counts a new card, but does not bring it.
void fetchNewCards(const CReceiveItemList& items) {
    // A licence ID other than 0 marks a card. One request fetches the list, however many cards
    // came.
    if (std::ranges::any_of(items, [](const CReceiveItem& item) {
            return item.integer(eOzmMSGReceiveItem::LicenseID) != 0;
        })) {
        OzmWebServer::inst().RequestMyPlayerList();
    }
}

void noteReceivedItems(const CReceiveItemList& items) {
    for (const CReceiveItem& item : items)
        OzmClubManager::inst().NoteReceivedItem(item.integer(eOzmMSGReceiveItem::ItemType));
}

}  // namespace

void addMatchReplies(ReplyRows& replies) {
    replies.onSuccess(MatchStart).to(&OzmClubManager::ReplaceMyClub).run(startMatch);

    replies.onSuccess(MatchResult).to(keepResult).toShown([](ResultPopup& popup, const Reply& reply) {
        popup.OnSetMatchResult(reply.param());
    });
    replies.onSuccess(MatchResultClubExp).toShown(showClubExp);
    replies.onSuccess(MatchResultPlayerExp).toShown(showPlayerExp);
    replies.onSuccess(MatchResultRewardList).to(keepRewards).toShown(&ResultPopup::OnSetMatchRewardList);
    for (const eOzmMessage step :
         {MatchResult, MatchResultClubExp, MatchResultPlayerExp, MatchResultRewardList}) {
        // A refusal passes true, which lets the popup drop a resent result for good. A server
        // fault passes false, so the stored result stays for another try.
        replies.onFailure(step).errorToast().toShown([](ResultPopup& popup) { popup.onChainBroken(true); });
        replies.onServerFault(step).toShown([](ResultPopup& popup) { popup.onChainBroken(false); });
    }

    replies.onSuccess(MatchReward)
        .to(&OzmClubManager::ReplaceMyClub)
        .toShown(&OzmPanelLiveReward::OnSeccessReceiveItem)
        .run(fetchNewCards)
        .run(noteReceivedItems);
    replies.onFailure(MatchReward).errorToast().toShown(&OzmPanelLiveReward::OnFailedReceiveItem);
    replies.onServerFault(MatchReward).toShown(&OzmPanelLiveReward::OnFailedReceiveItem);
}

}  // namespace ozm
