/*
 * Runs the mailbox: one list holds the rows of all categories, and the tabs only switch them on
 * and off. `m_Msg` keeps the id of the mail whose request is under way. Receiving and deleting set
 * it, `OnSuccessMail` frees it, and taps on mails are ignored in between. Association letters open
 * a question first, and its answer arrives in `OnPopupOK`. Receiving all goods uses the same path,
 * one mail after the other.
 */
#include "social/mail/OzmPanelMail.hpp"

#include <algorithm>
#include <set>

#include "development/reveal/OzmCtrlPopupEventBox.hpp"
#include "development/reveal/Received.hpp"
#include "foundation/rules/ItemKinds.hpp"
#include "platform/base/Utils.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/memo/OzmCtrlPopupMemo.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Received = eOzmMSGReceiveItem;
using Error = eOzmServerErrorMessage;

// Counts up from 160, so `JoinRequest` is 163. These are compared with the title number of a
// letter.
enum LetterTitle { Invitation = 160, Release, Closure, JoinRequest };
constexpr int kReceivedMessage = 31;
constexpr int kAtMaximumMessage = 2;

int& listOrder() {
    return OzmDataManager::inst().options.m_iMailListOrder;
}

void closeMemos() {
    if (auto* inbox = OzmCtrlManager::GetEnableCtrl<OzmCtrlPopupMemo>()) inbox->close();
}

// Cards and auction mails need a free card slot, equipment a free cabinet slot, and everything
// else always fits. A club with 50 of 50 cards has no room.
bool hasRoomFor(const sDataItem& item) {
    const OzmClubManager& club = OzmClubManager::inst();
    if (item.szKeyType == "card" || item.szKeyType == "Auction_Mail")
        return club.GetClubPlayerCardCount() < club.GetClubPlayerCardMaxCount();
    return item.szKeyType != "equip" || club.GetClubCabinetCount() < club.GetClubCabinetMaxCount();
}

}  // namespace

OzmPanelMail::OzmPanelMail() {
    on("OnClickTab", &OzmPanelMail::OnClickTab);
    on("OnClickMemo", &OzmPanelMail::OnClickMemo);
    on("OnClickRefresh", &OzmPanelMail::OnClickRefresh);
    on("OnClickListOrder", &OzmPanelMail::OnClickListOrder);
    on("OnClickMailGet", &OzmPanelMail::OnClickMailGet);
    on("OnClickMailDel", &OzmPanelMail::OnClickMailDel);
    on("OnClickGetAll", &OzmPanelMail::OnClickGetAll);
    on("OnPopupOK", &OzmPanelMail::OnPopupOK);
    on("OnPopupCancel", &OzmPanelMail::OnPopupCancel);
}

void OzmPanelMail::OnUpdatePanel() {
    // Clears the flag while testing it, so the setup below runs once each time `m_bInit` is set.
    if (!std::exchange(m_bInit, false)) return;

    OnClickRefresh();
    m_tabs->select(All);
    showOrder();
    // The requested list has not been shown yet, so the mail alarm is left alone until `SetList`.
    UpdateControls(false);
    const auto& alarms = OzmClubManager::inst().m_cMyAlram;
    m_newMemo->setActive(alarms && alarms->integer(eOzmMSGMyClubAlarm::Memo) == 1);
}

// Frees the pending request and the lock, or else an answer that never came would leave the
// buttons dead when the mailbox is opened again.
void OzmPanelMail::onDisable() {
    m_ctrlView->DeleteAllItem();
    m_Msg.Recevie();
    m_bLockControls = false;
    if (m_iCurCategory == Memos) closeMemos();
}

void OzmPanelMail::SetList(const CMailList& mails) {
    m_ctrlView->DeleteAllItem();
    for (const CMail& mail : mails)
        m_ctrlView->add<OzmCtrlItemMail>(mail.integer(eOzmMSGMail::ID)).SetData(mail);
    // The new rows know nothing of the chosen tab, so the filter must be applied after they are
    // added.
    showTab();
    UpdateControls(true);
}

void OzmPanelMail::UpdateControls(bool once) {
    const auto count = std::ssize(m_ctrlView->rows<OzmCtrlItemMail>());
    m_lblCount->setText(formatText("{0}/80", count));
    m_btnGetAll->setEnabled(count > 0 && !m_bLockControls);
    if (once) OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Mail);
}

// Leaving the memo tab closes the inbox, and choosing it asks for the memos anew.
void OzmPanelMail::OnClickTab(int tab) {
    closeMemos();
    m_iCurCategory = tab;
    showTab();
    if (tab == Memos) OnClickMemo();
}

// Works because the row categories 1 to 3 are also the tab numbers. Memos is 4, which no row has.
// The grid is arranged after the switching, since that changes which rows are on.
void OzmPanelMail::showTab() {
    for (OzmCtrlItemMail* mail : m_ctrlView->rows<OzmCtrlItemMail>())
        mail->setActive(m_iCurCategory == All || mail->GetCategory() == m_iCurCategory);
    OzmGridController::ArrangeGrid(m_ctrlView->grid(), true);

    const bool isMemos = m_iCurCategory == Memos;
    m_ctrlView->setActive(!isMemos);
    m_BottomMenu[0]->setActive(!isMemos);
    m_memoPage->setActive(isMemos);
    m_BottomMenu[1]->setActive(isMemos);
}

void OzmPanelMail::OnClickMemo() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupMemo>().SetPopup();
    m_newMemo->setActive(false);
}

void OzmPanelMail::OnClickRefresh() {
    OzmWebServer::inst().RequestMailList(listOrder());
}

// Flips between 0 and 1. The order is part of the request, so the list is fetched again instead of
// being sorted here.
void OzmPanelMail::OnClickListOrder() {
    listOrder() = 1 - listOrder();
    showOrder();
    OnClickRefresh();
    OzmDataManager::inst().WriteOptionFile();
}

void OzmPanelMail::showOrder() {
    for (int order = 0; const auto& button : m_btnOrder) button->setActive(order++ == listOrder());
}

bool OzmPanelMail::OnClickMailGet(int idx) {
    const auto* mail = m_ctrlView->find<OzmCtrlItemMail>(idx);
    if (!m_Msg.IsEnable() || !mail) return false;

    if (mail->isAssociationMail()) {
        openLetter(*mail);
        return false;
    }
    if (!hasRoomFor(mail->GetMailData())) {
        OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughItem, nullptr, ePopupType::Confirm,
                                    localText("popupMsg", "notEnoughSlot"));
        return false;
    }
    OzmWebServer::inst().RequestReceiveMail(idx);
    // The answer carries no mail id, so `OnSuccessMail` takes it from here.
    m_Msg.Request(idx);
    return true;
}

// The mail's id serves as the popup's handle and comes back in `OnPopupOK`. Invitations and join
// requests can be declined, the other two are only acknowledged. A letter with another title opens
// nothing.
void OzmPanelMail::openLetter(const OzmCtrlItemMail& letter) {
    const auto show = [&](ePopupType type, const char* text) {
        OzmCtrlManager::ActivePopup(letter.m_iMailID, &object(), type,
                                    localText("popupMsg", text, letter.m_szSendName));
    };
    // A delete question may have been asked before. Left set, the flag would make OK delete an
    // invitation without accepting it.
    bIsDelete = false;
    switch (letter.m_iTilte) {
        case Invitation: return show(ePopupType::Mail_OKCancel, "assosiationMailInvite");
        case Release: return show(ePopupType::Mail_OK, "assosiationMailRelease");
        case Closure: return show(ePopupType::Mail_OK, "assosiationMailClosure");
        case JoinRequest: return show(ePopupType::Mail_OKCancel, "assosiationMailJoin");
    }
}

void OzmPanelMail::OnClickMailDel(int idx) {
    const auto* mail = m_ctrlView->find<OzmCtrlItemMail>(idx);
    if (!m_Msg.IsEnable() || !mail) return;

    bIsDelete = true;
    OzmCtrlManager::ActivePopup(idx, &object(), ePopupType::Confirm,
                                localText("popupMsg", "delete", mail->GetItemName()));
    Utils::Log(object().name(), formatText("send Hadle : {0}", idx));
}

// Answers both kinds of question. OK on an opened invitation accepts it with `m_iParam` and then
// deletes the letter, while OK after the delete button just deletes. The row is looked up again
// because it may have gone while the popup was open.
void OzmPanelMail::OnPopupOK(int handle) {
    const bool onlyDeletes = std::exchange(bIsDelete, false);
    const auto* mail = m_ctrlView->find<OzmCtrlItemMail>(handle);
    if (!mail || !m_Msg.IsEnable()) return;

    OzmWebServer& server = OzmWebServer::inst();
    if (!onlyDeletes && mail->isAssociationMail()) {
        if (mail->m_iTilte == Invitation) server.RequestAssociationInviteAccept(mail->m_iParam);
        if (mail->m_iTilte == JoinRequest) server.RequestAssociationJoinAccept(mail->m_iParam);
    }
    server.RequestDeleteMail(handle);
    m_Msg.Request(handle);
}

// The row may be missing if the list changed meanwhile, and then nothing is presented.
void OzmPanelMail::OnSuccessMail(int result, bool received, const CReceiveItemList& items) {
    const int idx = m_Msg.idx;
    m_Msg.Recevie();

    const auto* mail = m_ctrlView->find<OzmCtrlItemMail>(idx);
    if (mail && result == 0) {
        if (received && !items.empty()) present(*mail, items.front());
        if (!received && !mail->isAssociationMail()) toast("delete", mail->GetItemName());
    }
    // Must come after the row's last use above. An expired mail goes as well, while other failures
    // keep the row so that it can be tried again.
    if (result == 0 || result == resultCodeOf(Error::ReceiveMail_ExpiryTimeOver)) m_ctrlView->DeleteItem(idx);
    // Silent while all goods are being received, where the message could come up for one mail
    // after another.
    if (result == resultCodeOf(Error::ReceiveMail_AutoMatchCountLimit) && !m_bLockControls)
        OzmCtrlManager::ActiveMessage(localText("serverMsg", kAtMaximumMessage));
    UpdateControls(false);
}

void OzmPanelMail::present(const OzmCtrlItemMail& mail, const CReceiveItem& item) {
    if (hasReveal(item)) {
        reveal(item, mail.m_bIsSkipEnable);
    } else if (mail.GetMailData().iType == ItemType::Box) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupEventBox>().SetPopup(item);
        OnClickRefresh();  // a card or equipment from the box is a new mail
    } else {
        toast(kReceivedMessage, mail.m_szSendName, mail.GetItemName());
    }

    OzmClubManager::inst().NoteReceivedItem(item.integer(Received::ItemType));
}

void OzmPanelMail::OnClickGetAll() {
    // Set before `UpdateControls`, which reads it to disable the button.
    m_bLockControls = true;
    UpdateControls(false);
    startRoutine(OnGetAll());
}

// Each id is tried once. Without `tried`, a mail that was refused, for lack of room or by the
// server, would be picked again forever. Say 7, 8 and 9 are goods and 8 fails: its row stays, but
// 9 is next and then the loop ends.
Routine OzmPanelMail::OnGetAll() {
    std::set<int> tried;
    const auto isLeft = [&tried](const OzmCtrlItemMail* mail) {
        return mail->isSwitchedOn() && mail->GetCategory() == OzmCtrlItemMail::Goods &&
               !tried.contains(mail->m_iMailID);
    };
    while (true) {
        // Each reward box is seen before the next is opened.
        while (!m_Msg.IsEnable() || OzmCtrlManager::isShown(OzmCtrlPopupEventBox::kId)) co_await nextFrame();

        // Fetched anew in each round, since answers delete rows and a box reloads the whole list.
        const auto mails = m_ctrlView->rows<OzmCtrlItemMail>();
        const auto next = std::ranges::find_if(mails, isLeft);
        if (next == mails.end()) break;
        tried.insert((*next)->m_iMailID);
        OnClickMailGet((*next)->m_iMailID);
    }
    m_bLockControls = false;
    UpdateControls(false);
}

}  // namespace ozm
