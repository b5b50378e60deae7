/*
 * Declares the panel and the state it keeps between replies. The OnReceive methods are the entry
 * points for server data, and the private click handlers are bound by name in the constructor. The
 * offices, member count, level and funds come from the last reply and are handed to popups and
 * rows as they open or fill. Handlers send requests without changing these values themselves, so
 * the screen follows the server.
 */
#pragma once

#include <optional>
#include <string>

#include "social/association/AssociationRows.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The association screen. It shows the server's answers, and learns of every change through them.
class OzmPanelAssosiation : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Assosiation;
    OzmPanelAssosiation();

    void OnUpdatePanel() override;

    void OnReceiveAssociationInfo(const CAssociationInfoList& own,
                                  const std::optional<CAssociationMemberList>& me);
    void OnReceiveAssociationSearchList(const CAssociationInfoList& associations);
    void OnReceiveAssociationMemberList(const CAssociationMemberList& members);
    void OnReceiveAssociationShopList(const CShopList& goods);
    void OnReceiveAssociationBuff();
    void OnSuccessBuyItem();

private:
    // The values index m_tabPages and m_ctrlView, so their order must match the order of those
    // parts in the layout.
    enum Tab { Information, Members, Search, Shop };
    // Indexes m_objPage: the page for a club without an association, then the one for a member.
    enum Page { Unaffiliated, Affiliated };

    void OnClickTab(Tab idx);
    void OnClickFound();
    void OnClickInvite();
    void OnClickChangeName();
    void OnClickAssosiationEmblemEdit();
    void OnClickLevelUp();
    void OnClickDonate();
    void OnClickUpgrade(int building);
    void OnClickAdjust(int building);
    void OnClickClosure();
    void OnClickLeave();
    // Only remembers the club; release and mandate act on it later.
    void OnClickMemberList(int clubId) { m_targetClubID = clubId; }
    void OnClickMemberRelease();
    void OnClickMemberMandate();
    void OnClickMemberDetails(int clubId);
    void OnClickFind();
    void OnClickItemBuy(int itemId);
    void OnClickAssociationIntroduce();
    void OnClickAssociationNotice();
    void OnClickAssociationAttendance();
    void OnPopupOK(int handle);

    void showAssociation(const CAssociationInfo& info);
    void showRights(const CAssociationMember& me);
    void showFunds(int funds);
    /// The record holds a level and a time for each building, from the column `first` on.
    template <class Record>
    void showBuildings(const Record& record, typename Record::Column first);
    // Clears the membership state and hides both pages; the caller shows the right one afterwards.
    void forgetAssociation();
    /// The row of the selected member, unless that is the own club.
    const OzmCtrlItemAssosiationMember* selectedMember() const;

    Handle<OzmTabRow> m_tabs = part("tabs");
    std::vector<Handle<SceneObject>> m_tabPages = parts("tabPage");
    // One list per tab, with the building rows in the one for Information.
    std::vector<Handle<OzmCtrlList>> m_ctrlView = parts("view");
    std::vector<Handle<SceneObject>> m_objPage = parts("page");

    Handle<Label> m_lblCount = part("lblCount");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblFoundDate = part("lblFoundDate");
    Handle<Label> m_lblLeaderName = part("lblLeaderName");
    Handle<Label> m_lblFunds = part("lblFunds");
    Handle<Label> m_lblMyContribution = part("lblMyContribution");
    Handle<DownloadTextureEmblem> m_sprPicture = part("sprPicture");
    Handle<TextInput> m_inpIntroduce = part("inpIntroduce");
    Handle<TextInput> m_inpNotice = part("inpNotice");
    Handle<TextInput> m_inputFind = part("inputFind");

    Handle<Button> m_btnClosure = part("btnClosure");
    Handle<Button> m_btnLeave = part("btnLeave");
    Handle<Button> m_btnDonate = part("btnDonate");
    Handle<Button> m_btnAttendance = part("btnAttendance");
    Handle<Button> m_btnInvite = part("btnInvite");
    Handle<Button> m_btnChangeName = part("btnChangeName");
    Handle<Button> m_btnLevelUp = part("btnLevelUp");
    Handle<Button> m_btnMandate = part("btnMandate");
    Handle<Button> m_btnRelease = part("btnRelease");
    /// The marks and buttons with which the leader edits the emblem and the texts.
    std::vector<Handle<SceneObject>> m_editors = parts("edit");

    // Set on each tab click.
    Tab m_iCurTab = Information;
    bool m_bLeader = false;
    bool m_bSubLeader = false;
    // Doubles as the membership flag: 0 means no association, or none known yet.
    int m_iCurMemberCount = 0;
    // Selects the member limit and decides whether a further level exists.
    int m_iLevel = 0;
    // The association's funds, which pay for what the popups offer; not to be confused with the
    // own club's share below.
    int m_iContribution = 0;
    // What the own club has contributed, passed to the shop rows.
    int m_iMyContribution = 0;
    // The stored address without scheme; emblemAddress must be applied before it is loaded.
    std::string m_strEmblem;
    // The club picked in the member list, or -1 for none. A new member list resets it.
    int m_targetClubID = -1;
    // The last item asked for, kept because the success reply reaches the panel without it.
    int m_purcapurchasedItemID = 0;
};

}  // namespace ozm
