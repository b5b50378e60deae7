#pragma once

#include <string>

#include "server/records/ClubRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "social/friends/FriendInvitePage.hpp"
#include "social/friends/OzmCtrlItemFriend.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The friend screen. The server keeps the friendships: this shows its lists and sends one request an action.
class OzmPanelFriend : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Friend;
    enum class eTab { List, Receive, Add, Invite };
    enum class Outcome { Deleted, Asked, Withdrawn, Accepted, Rejected };

    OzmPanelFriend();

    void SetGuideEnter(int tab) override;
    void onEnable() override;
    void OnUpdatePanel() override;

    /// Sends a friend request from any screen.
    static void askFriendship(int clubId);
    /// Asks whether to end a friendship.
    void OnClickFriendDel(int clubId, const std::string& clubName);

    /// A list that was asked for by another tab than the shown one is ignored.
    void SetList(eTab tab, const CFriendList& clubs);
    void OnFriendResult(Outcome outcome);
    void OnFriendTrophyResult(int result);
    void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players);
    void OnFriendInviteSuccess(int param);

private:
    enum class SubTab { Recommend, Search };
    enum class Question { Delete, Withdraw, Reject };

    void OnClickTab(eTab tab);
    void OnClickRefresh();
    void OnClickSubTabAdd(SubTab subTab);
    void OnClickFriendFind();
    void OnClickFriendAdd(int clubId);
    void OnClickFriendDetails(int clubId);
    void OnClickFriendCancel(int clubId);
    void OnClickFriendAccept(int clubId);
    void OnClickFriendReject(int clubId);
    void OnClickFriendTrophy(int clubId);
    void OnClickSendAll();
    void OnClickFriendMatch(int clubId);
    void OnPopupOK(Question question);

    void UpdateControls();
    Routine OnSendAll();
    Routine OnDelayMessage();
    OzmCtrlList& listOf(eTab tab) const;
    /// Remembers which club the next answer is about.
    void press(int clubId);
    void ask(Question question, const std::string& text);

    Handle<OzmTabRow> m_tabs = part("tabs");
    Handle<OzmTabRow> m_subTabs = part("subTabs");
    std::vector<Handle<SceneObject>> m_tabPages = parts("tabPage");
    std::vector<Handle<OzmCtrlList>> m_ctrlView = parts("clubs");
    Handle<FriendInvitePage> m_invitePage = part("tabPage3");
    Handle<SceneObject> m_searchBar = part("searchBar");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<TextInput> m_input = part("inputFind");
    Handle<Button> m_btnSendAll = part("btnSendAll");

    eTab m_eCurTab = eTab::List;
    bool m_bIsGuide = false;
    /// The next friend list only refreshes the rows that are there.
    bool m_bJustPropertyChanged = false;
    /// No gift is waiting for its answer.
    bool bTrophyResult = true;
    int m_iPressedItem = 0;
    /// With its markup escaped.
    std::string m_pressedName;
};

}  // namespace ozm
