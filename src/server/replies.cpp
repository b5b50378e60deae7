/*
 * Registers what a reply does to the client's shared state when no screen is involved. Records
 * that a reply carries are written into the club copy or the server client, while many actions
 * fetch fresh data with a follow-up request instead; for MyClubData, for instance, a row here
 * stores the answer. Registration only appends steps: the lambdas and member functions are called
 * later, by ReplyRows::dispatch. Steps added to one row run in the order of these calls.
 */
#include "server/replies.hpp"

#include "foundation/OzmDataManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;
using Club = OzmClubManager;
using Server = OzmWebServer;

constexpr int kSquadSavedMission = 5007;

// One login record feeds two owners: the account goes to the server client, the club ID to the
// club copy.
void logIn(Club& club, const CLogin& login) {
    Server::inst().SetAccount(login.text(eOzmMSGLogin::Account));
    club.SetMyClubID(login.integer(eOzmMSGLogin::ClubID));
}

// With a param of 120 the popup opens and Build_UpdateVersion becomes 120; with 0 or less neither
// happens.
void recommendUpdate(const Reply& reply) {
    if (reply.param() <= 0) return;
    OzmCtrlManager::ActivePopup(PopupHandle::UpdateNotice, nullptr, ePopupType::UpdateRecommend,
                                OzmDataManager::GetPopupMessage("updateRecommend"));
    OzmDataManager::inst().Build_UpdateVersion = reply.param();
}

void addLogIn(ReplyRows& replies) {
    replies.onSuccess(NewAccount, Login, GoogleLogin, AppleLogin, KakaoLogin).to(logIn);
    replies.onSuccess(GuestChangeGoogleLogin, GuestChangeAppleLogin, GuestChangeKakaoLogin).to(logIn);
    // A guest's account and club ID are only noted in the club copy: unlike logIn, this step sets
    // neither the server's account nor the own club ID.
    replies.onSuccess(GuestLogin).to([](Club& club, const CLogin& login) {
        club.m_szGuestAccount = login.text(eOzmMSGLogin::Account);
        club.m_iGuestClubID = login.integer(eOzmMSGLogin::ClubID);
    });
    replies.onSuccess(CreateClub).to([](Club& club, const CCreateClub& created) {
        club.SetMyClubID(created.integer(eOzmMSGCreateClub::ClubID));
    });
    // The records of this reply are read before the first step runs, so if a required one is
    // missing, not even the panel changes. Home is set first, and the update popup comes last,
    // after club, cards and prices have been replaced.
    replies.onSuccess(MyClubTotalData)
        .run([] { OzmPanelManager::SetCurPanel(eOzmPanel::Home); })
        .to(&Club::SetDailyCount)
        .to([](Server& server, const CDaily& daily) {
            server.setLoginKey(daily.text(eOzmMSGDaily::LoginKey));
        })
        .to(&Club::ReplaceMyClub)
        .to(&Club::ReplaceMyPlayerList)
        .to(&Club::ReplacePriceInfo)
        .run(recommendUpdate);
}

void addClubCopy(ReplyRows& replies) {
    replies.onSuccess(MyClubData, MatchGiveup).to(&Club::ReplaceMyClub).to(&Club::ReplaceMyPlayerList);
    // The club and the cards are taken over even when the result is a positive error code; a
    // negative code still skips them.
    replies.onAnyResult(TrainingCampList).to(&Club::ReplaceMyClub).to(&Club::ReplaceMyPlayerList);
    replies.onSuccess(MyClubInfo, MyClubState, UpdateMannerPoint).to(&Club::ReplaceMyClub);
    replies.onSuccess(MyPlayerList).to(&Club::ReplaceMyPlayerList);
    replies.onSuccess(PriceInfo).to(&Club::ReplacePriceInfo);

    // The folders above add their screens to these rows.
    replies.onSuccess(MyClubAlarm).to(&Club::ReplaceMyAlarm);
    replies.onSuccess(ExchangeInfo).to(&Club::SetShuffleInfo);
    replies.onSuccess(InventoryItemList).to(&Club::SetInvenInfo);
    replies.onSuccess(EventItemList, EventItemExchange).to(&Club::SetEventInfo_Collect);
    replies.onSuccess(BingoInfo).to(&Club::SetEventInfo_Bingo);
    replies.onSuccess(BuffEventList).to([](Club& club, const CBuffEventInfoList& buffs) {
        club.m_cBuffList = buffs;
    });
    // Ranks of another club are dropped. The comparison needs the own club ID to be set before
    // this reply arrives.
    replies.onSuccess(LastSeasonRankInfo).to([](Club& club, const CLastSeasonRankInfo& ranks) {
        if (ranks.integer(eOzmMSGLastSeasonRankInfo::ClubID) == club.GetMyClubID())
            club.m_cLastSeasonRankInfo = ranks;
    });
    // The invitation flag is not part of the record: it travels as the reply's param, where any
    // value but 0 means true. Hence the lambda also takes the Reply.
    replies.onSuccess(AssociationBuildingInfo)
        .to([](Club& club, const CAssociationBuildingInfo& buildings, const Reply& reply) {
            club.cAssociationBuildingInfo = buildings;
            club.m_bAssosiationInvitate = reply.param() != 0;
        });
}

void addCardFollowUps(ReplyRows& replies) {
    // Nothing of this reply itself is stored here. The club data is requested first, then the
    // clearing of the mission kSquadSavedMission.
    replies.onSuccess(SaveSquad)
        .followUp(&Server::RequestMyClubData)
        .followUp(&Server::RequestMissionTutorialClear, kSquadSavedMission);
    replies.onSuccess(TrainingCamp, LockPlayerCard, Decomposition, Evolution, DetachEquipment)
        .followUp(&Server::RequestMyClubData);
    replies.onSuccess(ChangePlayerName).toast("save").followUp(&Server::RequestMyClubData);
    replies.onSuccess(ChangePrivateTactics).followUp(&Server::RequestMyClubData).toast("save");
    // Texts such as "36" and "save" are keys that toast looks up when the step runs, not the words
    // shown.
    replies.onSuccess(SellPlayerCard).toast("36").followUp(&Server::RequestMyClubData);
    replies.onSuccess(ExchangeConfirmation).followUp(&Server::RequestExchangeInfo);
}

void addClubFollowUps(ReplyRows& replies) {
    replies.onSuccess(UpgradeSocial, UpgradeSocialComplete).followUp(&Server::RequestMyClubState);
    replies.onSuccess(ClubIntroduce).toast("save").followUp(&Server::RequestMyClubInfo);
    replies.onSuccess(ChangeEmblem, ChangeUniform).followUp(&Server::RequestMyClubInfo).toast("save");
    replies.onSuccess(BingoLineComplete).followUp(&Server::RequestEventBingoInfo).toast("receiveMail");
}

void addMatchFollowUps(ReplyRows& replies) {
    replies.onSuccess(UsingMatchPoints, UsingConditions).followUp(&Server::RequestMyClubInfo);
    // followUp deduces its argument types from both the request and the values passed, so a value
    // must have exactly the parameter's type; a plain int here would not compile.
    replies.onSuccess(UsingAutoMatch).followUp(&Server::RequestInventoryItemList, eOzmInventory::AutoMatch);
    replies.onSuccess(InfinityAreaJoin).followUp(&Server::RequestInfinityInfo);
    // This text is looked up in the "tour" strings, which toast cannot reach, since it looks up
    // client messages only.
    replies.onSuccess(LeagueJoin)
        .run([] { OzmCtrlManager::ActiveMessage(OzmDataManager::GetString("tour", "register2")); })
        .followUp(&Server::RequestLeagueInfo);
}

// The follow-ups differ by group: the first refreshes the own club and the association, the second
// the association and its members, the third the association alone, the fourth its buildings.
void addAssociationFollowUps(ReplyRows& replies) {
    replies
        .onSuccess(AssociationClose, AssociationJoinAccept, AssociationInviteAccept, AssociationLeave,
                   AssociationDonation)
        .followUp(&Server::RequestMyClubInfo)
        .followUp(&Server::RequestAssociationInfo);
    replies.onSuccess(AssociationExpulsion, AssociationLeaderChange, AssociationSubLeaderChange)
        .followUp(&Server::RequestAssociationInfo)
        .followUp(&Server::RequestAssociationMemberList);
    replies
        .onSuccess(AssociationLevelUp, AssociationNoticeChange, AssociationIntroduceChange,
                   AssociationEmblemChange, AssociationAttendance, AssociationBuyItem)
        .followUp(&Server::RequestAssociationInfo);
    replies.onSuccess(AssociationBuildingUpgrade, AssociationBuildingBuff)
        .followUp(&Server::RequestAssociationBuildingInfo);

    replies.onSuccess(AssociationJoin).toast("send");
    replies.onSuccess(AssociationJoinAccept, AssociationInviteAccept).toast("AcceptSuccess");
    // The row already has steps from above, and these are appended: a reply to AssociationLeave
    // requests the club info, then the association info, and then shows this toast.
    replies.onSuccess(AssociationLeave).toast("leaveSuccess");
    replies.onSuccess(AssociationClose).toast("closureSuccess");
    replies.onSuccess(AssociationDonation).toast("donationSuccess");
    replies.onSuccess(AssociationExpulsion).toast("releaseSuccess");
    replies.onSuccess(AssociationLeaderChange, AssociationSubLeaderChange).toast("authorityChangeSuccess");
    replies.onSuccess(AssociationLevelUp).toast("assLevelUpSuccess");
    replies.onSuccess(AssociationBuildingUpgrade).toast("assUpgradeCompl");
}

}  // namespace

// Call this once per ReplyRows: steps are appended, so a second call would double every write,
// request and toast. No message appears in two of these six functions, so their order among
// themselves does not matter.
void addClubStateReplies(ReplyRows& replies) {
    addLogIn(replies);
    addClubCopy(replies);
    addCardFollowUps(replies);
    addClubFollowUps(replies);
    addMatchFollowUps(replies);
    addAssociationFollowUps(replies);
}

}  // namespace ozm
