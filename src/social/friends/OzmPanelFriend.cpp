/*
 * Runs the friend screen: its tabs, the requests behind them and the answers that change the
 * lists. OnClickTab empties the lists and requests the data of the new tab, and SetList fills them
 * when the answer comes. An action on a club first stores its id and name, since the answer that
 * reaches OnFriendResult carries only the outcome. Gifts go out one at a time, with bTrophyResult
 * telling the send-all routine when the next may follow.
 */
#include "social/friends/OzmPanelFriend.hpp"

#include "competitions/hub/KickOff.hpp"
#include "live/OzmLiveManager.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

// The beginners' missions that this screen reports.
constexpr int kFirstFriendMission = 5017;
constexpr int kFirstGiftMission = 5018;
constexpr int kFirstFriendlyMission = 5019;

// Client messages.
constexpr int kRequestSent = 23;
constexpr int kRequestAccepted = 24;
constexpr int kRequestRejected = 25;

constexpr float kMailToastDelay = 1;
constexpr std::string_view kSendAllRoutine = "OnSendAll";

OzmWebServer& server() {
    return OzmWebServer::inst();
}

}  // namespace

OzmPanelFriend::OzmPanelFriend() {
    using Self = OzmPanelFriend;
    on("OnClickTab", &Self::OnClickTab);
    on("OnClickRefresh", &Self::OnClickRefresh);
    on("OnClickSubTabAdd", &Self::OnClickSubTabAdd);
    on("OnClickFriendFind", &Self::OnClickFriendFind);
    on("OnClickFriendAdd", &Self::OnClickFriendAdd);
    on("OnClickFriendDetails", &Self::OnClickFriendDetails);
    on("OnClickFriendCancel", &Self::OnClickFriendCancel);
    on("OnClickFriendAccept", &Self::OnClickFriendAccept);
    on("OnClickFriendReject", &Self::OnClickFriendReject);
    on("OnClickFriendTrophy", &Self::OnClickFriendTrophy);
    on("OnClickSendAll", &Self::OnClickSendAll);
    on("OnClickFriendMatch", &Self::OnClickFriendMatch);
    on("OnPopupOK", &Self::OnPopupOK);
    on("SetKakaoFriendList",
       [this](const MessageValue& json) { m_invitePage->SetList(std::get<std::string>(json)); });
}

// The tab and the flag are set before the panel is switched to, because OnUpdatePanel reads both
// to choose the first tab.
void OzmPanelFriend::SetGuideEnter(int tab) {
    m_eCurTab = static_cast<eTab>(tab);
    m_bIsGuide = true;
    OzmPanelManager::SetCurPanel(kId);
}

void OzmPanelFriend::onEnable() {
    OzmPanel::onEnable();
    // An answer that never reached the screen on an earlier visit would otherwise leave the
    // send-all routine waiting.
    bTrophyResult = true;
}

void OzmPanelFriend::OnUpdatePanel() {
    // Both flags are used up as they are read, so the first tab is chosen once, and a guided entry
    // does not affect the next one.
    if (!std::exchange(m_bInit, false)) return;
    OnClickTab(std::exchange(m_bIsGuide, false) ? m_eCurTab : eTab::List);
}

void OzmPanelFriend::OnClickTab(eTab tab) {
    // The routine walks over rows that the next line deletes, so it has to stop first.
    stopRoutine(kSendAllRoutine);
    for (const Handle<OzmCtrlList>& list : m_ctrlView) list->DeleteAllItem();
    // If this stayed set, SetList would only refresh existing rows, and the lists emptied above
    // would stay empty.
    m_bJustPropertyChanged = false;
    m_eCurTab = tab;
    m_tabs->show(toInt(tab));
    // Only Home leads to the invitations.
    m_tabs->tab(toInt(eTab::Invite)).setActive(tab == eTab::Invite);
    // A page's position in the array must match the value of its tab.
    for (int page = 0; page < std::ssize(m_tabPages); ++page) m_tabPages[page]->setActive(page == toInt(tab));

    switch (tab) {
        case eTab::List: return server().RequestFriendList();
        case eTab::Receive: return server().RequestFriendReceiveList();
        case eTab::Add: return OnClickSubTabAdd(SubTab::Recommend);
        // This tab gets no answer through SetList, so the controls are updated here.
        case eTab::Invite: m_invitePage->begin(); return UpdateControls();
    }
}

void OzmPanelFriend::OnClickRefresh() {
    OnClickTab(m_eCurTab);
}

void OzmPanelFriend::OnClickSubTabAdd(SubTab subTab) {
    m_subTabs->show(toInt(subTab));
    m_searchBar->setActive(subTab == SubTab::Search);
    m_input->clear();
    listOf(eTab::Add).DeleteAllItem();
    // A search waits for the player to type, while the recommendations are requested at once.
    subTab == SubTab::Search ? m_input->setFocus(true) : server().RequestFriendRecommend();
}

void OzmPanelFriend::OnClickFriendFind() {
    // Text that is not valid leaves the current results in place.
    if (!OzmGlobal::IsValidString(m_input->text(), true)) return;
    server().RequestFriendSearch(m_input->text());
    listOf(eTab::Add).DeleteAllItem();
}

OzmCtrlList& OzmPanelFriend::listOf(eTab tab) const {
    return *m_ctrlView.at(toInt(tab));
}

void OzmPanelFriend::SetList(eTab tab, const CFriendList& clubs) {
    // An answer may come after the player has changed tabs. Received requests that arrive while
    // the friends are shown are dropped, since that tab asks again when it is opened.
    if (tab != m_eCurTab) return;
    OzmCtrlList& list = listOf(tab);
    // After a gift, the answer only updates rows that are there. With rows 7 and 9 and an answer
    // of 7 and 12, row 7 is refreshed, 12 is skipped and 9 stays. The flag holds for one answer.
    const bool refreshesOnly = std::exchange(m_bJustPropertyChanged, false);
    for (const CFriend& club : clubs) {
        const int id = club.integer(eOzmMSGFriend::ClubID);
        if (!refreshesOnly || list.GetListItem(id)) list.showOrAdd<OzmCtrlItemFriend>(id).SetData(club);
    }
    if (tab == eTab::Add && clubs.empty()) toast("noResult");
    UpdateControls();
}

void OzmPanelFriend::UpdateControls() {
    OzmClubManager& club = OzmClubManager::inst();
    const std::vector<OzmCtrlItemFriend*> friends = listOf(eTab::List).rows<OzmCtrlItemFriend>();
    m_lblCount->setText(
        formatText("{0}/{1}", friends.size(), OzmGlobal::GetFriendMaxCount(club.GetClubLevel())));
    // Stays off while the routine runs, even though friends who can still take a gift remain in
    // the list.
    m_btnSendAll->setEnabled(!isRoutineRunning(kSendAllRoutine) &&
                             std::ranges::any_of(friends, &OzmCtrlItemFriend::canTakeGift));
    m_invitePage->showInvitationCount();
    club.UpdateMyAlarm(eOzmMSGMyClubAlarm::Friend);
}

// Remembers the club for the confirmation and for the toast that follows the answer. A club
// without a row leaves the name empty. The name is stored escaped, ready for display.
void OzmPanelFriend::press(int clubId) {
    const auto* row = m_eCurTab == eTab::Invite ? nullptr : listOf(m_eCurTab).find<OzmCtrlItemFriend>(clubId);
    m_iPressedItem = clubId;
    m_pressedName = row ? escapeMarkup(row->GetItemName()) : "";
}

// The popup hands the question's number back to OnPopupOK, which tells the three confirmations
// apart by it.
void OzmPanelFriend::ask(Question question, const std::string& text) {
    OzmCtrlManager::ActivePopup(toInt(question), &object(), ePopupType::Confirm, text);
}

// The profile window uses this too, so the friend screen may not be open. Then no club is
// remembered, but the request still goes out.
void OzmPanelFriend::askFriendship(int clubId) {
    if (clubId <= 0 || clubId == OzmClubManager::inst().GetMyClubID()) return;
    if (auto* screen = OzmPanelManager::GetEnablePanel<OzmPanelFriend>()) screen->press(clubId);
    server().RequestFriendAdd(clubId);
}

void OzmPanelFriend::OnClickFriendAdd(int clubId) {
    askFriendship(clubId);
}

void OzmPanelFriend::OnClickFriendDetails(int clubId) {
    server().RequestChatClubInfo(clubId, listOf(m_eCurTab).find<OzmCtrlItemFriend>(clubId)->GetItemName());
}

// Called by the profile window, which supplies the name itself, so this does not depend on a row
// as press does.
void OzmPanelFriend::OnClickFriendDel(int clubId, const std::string& clubName) {
    m_iPressedItem = clubId;
    m_pressedName = escapeMarkup(clubName);
    ask(Question::Delete, localText("popupMsg", "delete", m_pressedName));
}

void OzmPanelFriend::OnClickFriendCancel(int clubId) {
    press(clubId);
    ask(Question::Withdraw, localText("popupMsg", "delete", m_pressedName));
}

void OzmPanelFriend::OnClickFriendAccept(int clubId) {
    press(clubId);
    server().RequestFriendAccept(clubId);
}

void OzmPanelFriend::OnClickFriendReject(int clubId) {
    press(clubId);
    ask(Question::Reject, localText("popupMsg", "refuse"));
}

// Acts on the club remembered when the question was asked.
void OzmPanelFriend::OnPopupOK(Question question) {
    switch (question) {
        case Question::Delete: return server().RequestFriendDelete(m_iPressedItem);
        case Question::Withdraw: return server().RequestFriendCancel(m_iPressedItem);
        case Question::Reject: return server().RequestFriendReject(m_iPressedItem);
    }
}

void OzmPanelFriend::OnFriendResult(Outcome outcome) {
    switch (outcome) {
        case Outcome::Deleted: toast("delete", m_pressedName); break;
        case Outcome::Withdrawn: toast("cancel"); break;
        case Outcome::Accepted: toast(kRequestAccepted, m_pressedName); break;
        case Outcome::Rejected: toast(kRequestRejected, m_pressedName); break;
        case Outcome::Asked:
            toast(kRequestSent);
            server().RequestMissionTutorialClear(kFirstFriendMission);
            break;
    }
    // Whatever the outcome, the club no longer belongs in the list where it was pressed: an
    // accepted request, for one, leaves the received ones. The invitation tab has no such list.
    if (m_eCurTab != eTab::Invite) listOf(m_eCurTab).DeleteItem(m_iPressedItem);
    UpdateControls();
}

void OzmPanelFriend::OnClickFriendTrophy(int clubId) {
    server().RequestFriendTrophy(clubId);
    server().RequestMissionTutorialClear(kFirstGiftMission);
    // Holds the send-all routine back until OnFriendTrophyResult raises the flag again.
    bTrophyResult = false;
}

void OzmPanelFriend::OnFriendTrophyResult(int result) {
    // Raised for a failed gift as well, so that one refusal does not stop the rest of the round.
    bTrophyResult = true;
    if (result == 0) toast("send");
    if (m_eCurTab != eTab::List) return;
    // Makes the coming answer refresh the rows in place, so the rows that the send-all routine
    // holds are not rebuilt.
    m_bJustPropertyChanged = true;
    server().RequestFriendList();
}

void OzmPanelFriend::OnClickSendAll() {
    // Switched off by hand, since UpdateControls does not run until some answer arrives.
    m_btnSendAll->setEnabled(false);
    startRoutine(kSendAllRoutine, OnSendAll());
}

Routine OzmPanelFriend::OnSendAll() {
    const std::vector<OzmCtrlItemFriend*> rows = listOf(eTab::List).rows<OzmCtrlItemFriend>();
    // Handles rather than plain pointers, because a row can be deleted while the routine waits
    // between frames.
    const std::vector<Handle<OzmCtrlItemFriend>> friends(rows.begin(), rows.end());
    for (const Handle<OzmCtrlItemFriend>& row : friends) {
        while (!bTrophyResult) co_await nextFrame();
        // Whether a friend can take a gift is checked when its turn comes, so one who was given a
        // gift in the meantime is passed over. The routine ends after the last gift is sent,
        // without waiting for its answer.
        if (row && row->canTakeGift()) OnClickFriendTrophy(row->clubId());
    }
}

void OzmPanelFriend::OnClickFriendMatch(int clubId) {
    using enum eOzmMatchPointDecrement;
    // Read before the routine starts, so the price follows what the row showed at the click.
    const bool isReMatch = listOf(m_eCurTab).find<OzmCtrlItemFriend>(clubId)->isReMatch();
    const MatchCost cost(isReMatch ? Friendlies_Rematch : Friendlies,
                         eOzmMatchConditionDecrement::Friendlies);
    // The id is captured by value because the request may be sent after this method has returned.
    startRoutine(KickOff::CheckMacroAndStart(cost, [clubId] { server().RequestFriendMatch(clubId); }));
}

void OzmPanelFriend::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                     const CPlayerList& players) {
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::Friendly, stats, club, players);
    server().RequestMissionTutorialClear(kFirstFriendlyMission);
}

void OzmPanelFriend::OnFriendInviteSuccess(int param) {
    m_invitePage->showInvitationCount();
    // Only a param of 0 brings the toast about mail; the count is refreshed in either case.
    if (param == 0) startRoutine(OnDelayMessage());
}

Routine OzmPanelFriend::OnDelayMessage() {
    co_await seconds(kMailToastDelay);
    toast("receiveMail");
}

}  // namespace ozm
