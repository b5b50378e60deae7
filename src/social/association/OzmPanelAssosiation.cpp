/*
 * Runs the association screen: clicks turn into requests or popups, and the server's replies fill
 * the tabs. Opening a tab asks for its data, and the matching OnReceive method draws it. The
 * association info comes first in importance, because it sets the member count, offices, level and
 * funds that the other tabs, the buttons and the popups rely on. Questions that need a yes go
 * through ask(), whose handle returns to OnPopupOK and selects the request. Lists are keyed by
 * building number, club, association or item ID, and the click handlers use the same keys.
 */
#include "social/association/OzmPanelAssosiation.hpp"

#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/association/AssociationFundPopups.hpp"
#include "social/association/AssociationNamePopups.hpp"
#include "social/association/OzmCtrlPopupAssosiationAdjust.hpp"
#include "social/association/OzmCtrlPopupAssosiationChangeEmblem.hpp"
#include "social/association/OzmCtrlPopupAssosiationMandate.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

// The key of the text in the serverMsg table, shared by the association's level and the buildings'
// levels.
constexpr int kAlreadyAtMaximum = 2;

OzmWebServer& server() {
    return OzmWebServer::inst();
}

/// The handle of each question is the message that a yes sends.
void ask(SceneObject& asker, eOzmMessage message, const std::string& question) {
    OzmCtrlManager::ActivePopup(toInt(message), &asker, ePopupType::Coution, question);
}

void toastAtMaximum() {
    OzmCtrlManager::ActiveMessage(localText("serverMsg", kAlreadyAtMaximum));
}

}  // namespace

OzmPanelAssosiation::OzmPanelAssosiation() {
    using Self = OzmPanelAssosiation;
    on("OnClickTab", &Self::OnClickTab);
    on("OnClickFound", &Self::OnClickFound);
    on("OnClickInvite", &Self::OnClickInvite);
    on("OnClickChangeName", &Self::OnClickChangeName);
    on("OnClickAssosiationEmblemEdit", &Self::OnClickAssosiationEmblemEdit);
    on("OnClickLevelUp", &Self::OnClickLevelUp);
    on("OnClickDonate", &Self::OnClickDonate);
    on("OnClickUpgrade", &Self::OnClickUpgrade);
    on("OnClickAdjust", &Self::OnClickAdjust);
    on("OnClickClosure", &Self::OnClickClosure);
    on("OnClickLeave", &Self::OnClickLeave);
    on("OnClickMemberList", &Self::OnClickMemberList);
    on("OnClickMemberRelease", &Self::OnClickMemberRelease);
    on("OnClickMemberMandate", &Self::OnClickMemberMandate);
    on("OnClickMemberDetails", &Self::OnClickMemberDetails);
    on("OnClickFind", &Self::OnClickFind);
    on("OnClickItemBuy", &Self::OnClickItemBuy);
    on("OnClickAssociationIntroduce", &Self::OnClickAssociationIntroduce);
    on("OnClickAssociationNotice", &Self::OnClickAssociationNotice);
    on("OnClickAssociationAttendance", &Self::OnClickAssociationAttendance);
    on("OnPopupOK", &Self::OnPopupOK);
}

// The exchange clears the flag, so the reset and first request run once each time m_bInit is set;
// other updates leave the screen alone.
void OzmPanelAssosiation::OnUpdatePanel() {
    if (!std::exchange(m_bInit, false)) return;
    forgetAssociation();
    OnClickTab(Information);
}

// Each visit to a tab asks for its data anew, so returning to a tab also refreshes it.
void OzmPanelAssosiation::OnClickTab(Tab idx) {
    m_iCurTab = idx;
    m_tabs->show(idx);
    for (int tab = 0; tab < std::ssize(m_tabPages); ++tab) m_tabPages[tab]->setActive(tab == idx);

    // The count is 0 without an association and also until the first info reply, so the member and
    // shop lists are not requested before then. Information and search are open to clubs without
    // an association.
    const bool isMember = m_iCurMemberCount != 0;
    if (idx == Information) server().RequestAssociationInfo();
    if (idx == Members && isMember) server().RequestAssociationMemberList();
    if (idx == Search) server().RequestAssociationSearchList("");
    if (idx == Shop && isMember) server().RequestAssociationShopList();
}

// Brings the screen to the state of having no association. It runs before the first info reply and
// whenever a reply says the club belongs to none.
void OzmPanelAssosiation::forgetAssociation() {
    m_iCurMemberCount = m_iMyContribution = 0;
    m_bLeader = m_bSubLeader = false;
    // Hides both pages, so neither shows until a reply decides between them.
    for (const Handle<SceneObject>& page : m_objPage) page->setActive(false);
    // The search list stays, as its rows are not about the own association.
    for (const Tab tab : {Members, Shop}) m_ctrlView[tab]->DeleteAllItem();
    m_btnMandate->setEnabled(false);
    m_btnRelease->setEnabled(false);
    m_lblCount->setText("-");
    m_lblMyContribution->clear();
}

// An empty list means that the club has no association. Otherwise only the first entry is used,
// and `me` holds the own club's member record.
void OzmPanelAssosiation::OnReceiveAssociationInfo(const CAssociationInfoList& own,
                                                   const std::optional<CAssociationMemberList>& me) {
    // Must come before the two lines below, because it hides both pages and they show the right
    // one.
    if (own.empty()) forgetAssociation();
    m_objPage[Unaffiliated]->setActive(own.empty());
    m_objPage[Affiliated]->setActive(!own.empty());
    if (own.empty()) return;

    // The order matters: showAssociation sets the offices and the member count, which showRights
    // and showBuildings read.
    showAssociation(own.front());
    // The reply may lack the member record; a default one then stands in, so showRights has
    // something to read.
    showRights(me && !me->empty() ? me->front() : CAssociationMember());
    showBuildings(own.front(), eOzmMSGAssociationInfo::FootballStadium);
}

void OzmPanelAssosiation::showAssociation(const CAssociationInfo& info) {
    using enum eOzmMSGAssociationInfo;
    const int myClub = OzmClubManager::inst().GetMyClubID();
    // Offices are held by clubs, so the own club's ID decides the rights on this screen.
    m_bLeader = info.integer(LeaderClubID) == myClub;
    m_bSubLeader = info.integer(SubLeaderClubID) == myClub;
    m_iCurMemberCount = info.integer(MemberCount);
    m_iLevel = info.integer(Level);
    // Kept without its scheme, as the emblem popup expects it.
    m_strEmblem = info.text(Emblem);

    m_lblLevel->setText(levelText(m_iLevel));
    m_lblName->setText(info.text(Name));
    m_lblFoundDate->setText(localText("label", "assSince", info.text(CreateTime)));
    m_lblLeaderName->setText(info.text(LeaderClubName));
    m_lblCount->setText(memberCountText(m_iCurMemberCount, m_iLevel));
    // Every info reply overwrites both input fields, including text that was typed but not yet
    // sent.
    m_inpIntroduce->setText(info.text(Introduce));
    m_inpNotice->setText(info.text(Notice));
    m_sprPicture->SetTexture(emblemAddress(m_strEmblem));
    showFunds(info.integer(Contribution));
}

// Sets what the user may press, from the offices and member count that showAssociation stored and
// from the own member record.
void OzmPanelAssosiation::showRights(const CAssociationMember& me) {
    m_btnInvite->setEnabled(m_bLeader || m_bSubLeader);
    m_btnChangeName->setEnabled(m_bLeader);
    m_btnLevelUp->setEnabled(m_bLeader);
    m_btnClosure->setActive(m_bLeader);
    // The leader always sees the closure button, but can press it only as the last member. Other
    // members get the leave button in its place.
    m_btnClosure->setEnabled(m_iCurMemberCount == 1);
    m_btnLeave->setActive(!m_bLeader);
    // Without a collider the fields take no clicks, so other members can read the texts but not
    // edit them.
    m_inpIntroduce->collider = m_inpNotice->collider = m_bLeader;
    for (const Handle<SceneObject>& editor : m_editors) editor->setActive(m_bLeader);

    // The record carries 1 while the action is open to the club; other values disable the button.
    m_btnDonate->setEnabled(me.integer(eOzmMSGAssociationMember::Donation) == 1);
    m_btnAttendance->setEnabled(me.integer(eOzmMSGAssociationMember::Attendance) == 1);
    // Kept for the shop rows, which are given it along with each good.
    m_iMyContribution = me.integer(eOzmMSGAssociationMember::Contribution);
    m_lblMyContribution->setText(formatText("{0} : {1}", localText("label", "myContribute"),
                                            OzmGlobal::MakeNumFormat(m_iMyContribution)));
}

// Both the info and the building replies bring the funds, and the stored value is what the popups
// receive when opened.
void OzmPanelAssosiation::showFunds(int funds) {
    m_iContribution = funds;
    m_lblFunds->setText(OzmGlobal::MakeNumFormat(funds));
}

// A template because the info record and the building record each have their own column type but
// the same run of level and time pairs. For i = 2 this makes building 3 from the columns 4 and 5
// places after `first`.
template <class Record>
void OzmPanelAssosiation::showBuildings(const Record& record, typename Record::Column first) {
    for (int i = 0; i < OzmGlobal::assosiationBuffMaxCount; ++i) {
        const AssociationBuilding building{static_cast<eOzmAssociationBuilding>(i + 1),
                                           record.integer(columnAfter(first, 2 * i)),
                                           record.integer(columnAfter(first, 2 * i + 1))};
        // The key is the building's number, by which OnClickUpgrade and OnClickAdjust find the
        // row. Existing rows are refilled instead of added again.
        m_ctrlView[Information]->showOrAdd<OzmCtrlItemAssosiationBuff>(i + 1).SetData(
            building, m_bLeader || m_bSubLeader);
    }
}

void OzmPanelAssosiation::OnReceiveAssociationBuff() {
    // The reply is not passed in but read from the club manager, which must hold the building
    // record by the time this runs.
    const CAssociationBuildingInfo& buildings = OzmClubManager::inst().cAssociationBuildingInfo.value();
    showBuildings(buildings, eOzmMSGAssociationBuildingInfo::FootballStadium);
    // This reply also carries the funds, so the total stays right without another info request.
    showFunds(buildings.integer(eOzmMSGAssociationBuildingInfo::Contribution));
}

// Replaces the former results; each row is keyed by its association's ID.
void OzmPanelAssosiation::OnReceiveAssociationSearchList(const CAssociationInfoList& associations) {
    OzmCtrlList& list = *m_ctrlView[Search];
    list.DeleteAllItem();
    for (const CAssociationInfo& info : associations) {
        list.add<OzmCtrlItemAssosiation>(info.integer(eOzmMSGAssociationInfo::ID)).SetData(info);
    }
}

void OzmPanelAssosiation::OnReceiveAssociationMemberList(const CAssociationMemberList& members) {
    OzmCtrlList& list = *m_ctrlView[Members];
    list.DeleteAllItem();
    for (const CAssociationMember& member : members) {
        // Keyed by club ID, the same number that the row clicks pass to OnClickMemberList and
        // OnClickMemberDetails.
        list.add<OzmCtrlItemAssosiationMember>(member.integer(eOzmMSGAssociationMember::ClubID))
            .SetData(member);
    }
    // Only the leader may expel or appoint; the deputy may not.
    m_btnMandate->setEnabled(m_bLeader);
    m_btnRelease->setEnabled(m_bLeader);
    // The old rows are gone, so the selection goes too, and a member has to be picked again.
    m_targetClubID = -1;
}

void OzmPanelAssosiation::OnReceiveAssociationShopList(const CShopList& goods) {
    OzmCtrlList& list = *m_ctrlView[Shop];
    // Hiding instead of deleting lets a good that is still on sale reuse its row, while one
    // missing from the reply stays hidden.
    list.hideAll();
    for (const CShop& good : goods) {
        list.showOrAdd<OzmCtrlItemAssosiationShopList>(good.integer(eOzmMSGShop::ItemID))
            .SetData(good, m_iMyContribution);
    }
}

void OzmPanelAssosiation::OnSuccessBuyItem() {
    // The handler is not told the item, so the ID that OnClickItemBuy stored supplies the name.
    toast("purchase", localText("item", OzmDataManager::inst().GetItem(m_purcapurchasedItemID).szKeyName));
    // The day's limit may have been reached.
    server().RequestAssociationShopList();
}

void OzmPanelAssosiation::OnClickFound() {
    // A club exactly at the required level may found one; below it a toast names the level and no
    // popup opens.
    if (OzmClubManager::inst().GetClubLevel() < OzmGlobal::associationFoundLevel) {
        return toast("limitLv", OzmGlobal::associationFoundLevel);
    }
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationFound>().SetPopup();
}

void OzmPanelAssosiation::OnClickInvite() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationInvite>().SetPopup();
}

void OzmPanelAssosiation::OnClickChangeName() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationChangeName>().SetPopup(m_iContribution);
}

void OzmPanelAssosiation::OnClickAssosiationEmblemEdit() {
    // The office is checked at the click, so for other members it does nothing.
    if (m_bLeader) OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationChangeEmblem>().SetPopup(m_strEmblem);
}

void OzmPanelAssosiation::OnClickLevelUp() {
    // The top level is the one with no successor in the table: if the table ends at 10, an
    // association at level 10 looks for 11 and gets the toast.
    if (!OzmDataManager::inst().m_mapAssociationLevel.contains(m_iLevel + 1)) return toastAtMaximum();
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationLevelUp>().SetPopup(m_iLevel, m_iContribution);
}

void OzmPanelAssosiation::OnClickDonate() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationDonation>().SetPopup();
}

// Uses the building as its row last received it. The row must exist, which holds for clicks on
// rows that showBuildings made.
void OzmPanelAssosiation::OnClickUpgrade(int building) {
    const AssociationBuilding& shown =
        m_ctrlView[Information]->find<OzmCtrlItemAssosiationBuff>(building)->building();
    if (shown.level >= OzmGlobal::associationBuffUpgradeMaxLevel) return toastAtMaximum();
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationUpgrade>().SetPopup(shown, m_iContribution);
}

void OzmPanelAssosiation::OnClickAdjust(int building) {
    const AssociationBuilding& shown =
        m_ctrlView[Information]->find<OzmCtrlItemAssosiationBuff>(building)->building();
    // The member count goes along because the price of buff time depends on it.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationAdjust>().SetPopup(shown, m_iContribution,
                                                                      m_iCurMemberCount);
}

void OzmPanelAssosiation::OnClickClosure() {
    ask(object(), eOzmMessage::AssociationClose, localText("popupMsg", "assosiationClosure"));
}

void OzmPanelAssosiation::OnClickLeave() {
    ask(object(), eOzmMessage::AssociationLeave, localText("popupMsg", "assosiationLeave"));
}

// Gives null for the own club, so the leader cannot expel or appoint itself. Callers do nothing on
// null.
const OzmCtrlItemAssosiationMember* OzmPanelAssosiation::selectedMember() const {
    if (m_targetClubID == OzmClubManager::inst().GetMyClubID()) return nullptr;
    return m_ctrlView[Members]->find<OzmCtrlItemAssosiationMember>(m_targetClubID);
}

void OzmPanelAssosiation::OnClickMemberRelease() {
    if (const auto* member = selectedMember()) {
        // The name is escaped because it becomes part of a text in which markup would take effect.
        ask(object(), eOzmMessage::AssociationExpulsion,
            localText("popupMsg", "assosiationRelease", escapeMarkup(member->GetItemName())));
    }
}

void OzmPanelAssosiation::OnClickMemberMandate() {
    if (const auto* member = selectedMember()) {
        // The plain name is passed, since the popup escapes it itself; escaping here as well would
        // do it twice.
        OzmCtrlManager::GetCtrl<OzmCtrlPopupAssosiationMandate>().SetPopup(m_targetClubID,
                                                                           member->GetItemName());
    }
}

void OzmPanelAssosiation::OnClickMemberDetails(int clubId) {
    if (const auto* member = m_ctrlView[Members]->find<OzmCtrlItemAssosiationMember>(clubId)) {
        server().RequestChatClubInfo(clubId, member->GetItemName());
    }
}

// The handle is the message number given to ask(). It does not carry a club, so the expulsion
// takes it from m_targetClubID.
void OzmPanelAssosiation::OnPopupOK(int handle) {
    if (handle == toInt(eOzmMessage::AssociationClose)) server().RequestAssociationClose();
    if (handle == toInt(eOzmMessage::AssociationExpulsion))
        server().RequestAssociationExpulsion(m_targetClubID);
    if (handle == toInt(eOzmMessage::AssociationLeave)) server().RequestAssociationLeave();
}

void OzmPanelAssosiation::OnClickFind() {
    const std::string name = m_inputFind->text();
    // A name that fails the check sends nothing, and the present results stay.
    if (OzmGlobal::IsValidString(name, true)) server().RequestAssociationSearchList(name);
}

void OzmPanelAssosiation::OnClickItemBuy(int itemId) {
    // Stored before the request, for OnSuccessBuyItem to name the item.
    m_purcapurchasedItemID = itemId;
    server().RequestAssociationBuyItem(itemId);
}

void OzmPanelAssosiation::OnClickAssociationIntroduce() {
    const std::string text = m_inpIntroduce->text();
    // Empty text bypasses the check, so the leader can clear the introduction.
    if (text.empty() || OzmGlobal::IsValidString(text, false))
        server().RequestAssociationIntroduceChange(text);
}

// Unlike the introduction, the notice has to pass the check whatever it contains.
void OzmPanelAssosiation::OnClickAssociationNotice() {
    const std::string text = m_inpNotice->text();
    if (OzmGlobal::IsValidString(text, false)) server().RequestAssociationNoticeChange(text);
}

void OzmPanelAssosiation::OnClickAssociationAttendance() {
    server().RequestAssociationAttendance();
}

}  // namespace ozm
