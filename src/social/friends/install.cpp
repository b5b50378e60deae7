/*
 * Connects the friend screen to the server's replies and registers its classes and panel. Replies
 * with a list go through `fillTab`, which adds the tab the list belongs to, and replies that only
 * confirm an action go through `report`, which turns them into an outcome.
 */
#include "social/install.hpp"

#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "social/friends/OzmPanelFriend.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using Screen = OzmPanelFriend;

constexpr int kRequestSent = 23;

// The lambda runs long after this function has returned, so it must hold its own copy of `tab`.
// The same goes for `outcome` below.
auto fillTab(Screen::eTab tab) {
    return [tab](Screen& screen, const CFriendList& clubs) { screen.SetList(tab, clubs); };
}

auto report(Screen::Outcome outcome) {
    return [outcome](Screen& screen) { screen.OnFriendResult(outcome); };
}

void addReplyRows(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(FriendList).toShown(fillTab(Screen::eTab::List));
    replies.onSuccess(FriendReceiveList, FriendRequestList).toShown(fillTab(Screen::eTab::Receive));
    replies.onSuccess(FriendSearch, FriendRecommend).toShown(fillTab(Screen::eTab::Add));

    // A request can be sent from any screen through `askFriendship`. When the friend screen is not
    // enabled to report the outcome, a toast does it.
    replies.onSuccess(FriendAdd).toShown(report(Screen::Outcome::Asked)).run([] {
        if (!OzmPanelManager::GetEnablePanel<Screen>()) toast(kRequestSent);
    });
    replies.onSuccess(FriendCancel).toShown(report(Screen::Outcome::Withdrawn));
    replies.onSuccess(FriendDelete).toShown(report(Screen::Outcome::Deleted));
    replies.onSuccess(FriendAccept).toShown(report(Screen::Outcome::Accepted));
    replies.onSuccess(FriendReject).toShown(report(Screen::Outcome::Rejected));

    // Failures are passed on too, with their code, because the screen keeps track of a gift that
    // waits for its answer.
    replies.onAnyResult(FriendTrophy).toShown([](Screen& screen, const Reply& reply) {
        screen.OnFriendTrophyResult(reply.code());
    });
    replies.onSuccess(FriendMatch).toShown(&Screen::SetOpponentTeam);
    replies.onSuccess(FriendInvitation)
        .to(&OzmClubManager::ReplaceMyClub)
        .toShown([](Screen& screen, const Reply& reply) { screen.OnFriendInviteSuccess(reply.param()); });
}

}  // namespace

void installFriends() {
    Layouts::current().registerClasses<OzmCtrlItemFriend, OzmCtrlItemKakaoFriend, FriendInvitePage>();
    OzmPanelManager::inst().add<Screen>("social/friends");
    addReplyRows(OzmWebServer::inst().replies());
}

}  // namespace ozm
