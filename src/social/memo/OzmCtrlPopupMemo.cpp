/*
 * Shows the inbox of memos and the one memo that is being read. Both are fetched on demand: a
 * request goes out, and `SetList` or `SetCurrentMemo` displays what comes back. The memo last read
 * is kept for the reply.
 */
#include "social/memo/OzmCtrlPopupMemo.hpp"

#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/memo/OzmCtrlPopupMemoSend.hpp"
#include "ui/Controls.hpp"

namespace ozm {

void OzmCtrlItemMemo::SetMemoData(const CMemo& memo) {
    // The name is kept as it came. Only the label's copy is escaped, as it stands between colour
    // tags.
    m_szItemName = memo.text(eOzmMSGMemo::SendUserName);
    m_lblContent1->setText(memo.text(eOzmMSGMemo::RegTime));
    m_lblContent2->setText(formatText("[999999]-[-] [FF602b]{0}[-]", escapeMarkup(m_szItemName)));
}

OzmCtrlPopupMemo::OzmCtrlPopupMemo() {
    on("OnClickMemoGet", &OzmCtrlPopupMemo::OnClickMemoGet);
    on("OnClickMemoDel", &OzmCtrlPopupMemo::OnClickMemoDel);
    on("OnClickReply", &OzmCtrlPopupMemo::OnClickReply);
    on("OnClickSend", &OzmCtrlPopupMemo::OnClickSend);
}

void OzmCtrlPopupMemo::SetPopup() {
    OzmWebServer::inst().RequestMemoList();
}

void OzmCtrlPopupMemo::SetList(const CMemoList& memos) {
    open();
    m_ctrlView->DeleteAllItem();
    for (const CMemo& memo : memos)
        m_ctrlView->add<OzmCtrlItemMemo>(memo.integer(eOzmMSGMemo::ID)).SetMemoData(memo);
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Memo);
    // No memo has been read from the new list, so the reply button stays hidden until
    // `SetCurrentMemo`.
    showMemo(false);
}

void OzmCtrlPopupMemo::SetCurrentMemo(const CMemoDetail& memo) {
    m_curMemoDetail = memo;
    m_lblFrom->setText(memo.text(eOzmMSGMemoDetail::SendUserName));
    m_lblContent->setText(memo.text(eOzmMSGMemoDetail::Text));
    showMemo(true);
}

void OzmCtrlPopupMemo::showMemo(bool isOpen) {
    m_letter->setActive(isOpen);
    m_Reply->setActive(isOpen);
    m_noLetter->setActive(!isOpen);
}

void OzmCtrlPopupMemo::OnClickMemoGet(int idx) {
    OzmWebServer::inst().RequestReadMemo(idx);
}

// Hides the row at once without waiting for the server. It is not removed, so `OnDeleteRefused`
// can bring it back by the id noted here.
void OzmCtrlPopupMemo::OnClickMemoDel(int idx) {
    m_deletedId = idx;
    OzmWebServer::inst().RequestDeleteMemo(idx);
    m_ctrlView->HideListItem(idx);
}

void OzmCtrlPopupMemo::OnDeleteRefused() {
    // The row is null if the list was emptied or refilled before the refusal came.
    if (SceneObject* row = m_ctrlView->GetListItem(m_deletedId)) row->setActive(true);
}

void OzmCtrlPopupMemo::OnClickReply() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupMemoSend>().SetPopup(
        m_curMemoDetail.integer(eOzmMSGMemoDetail::ClubID),
        m_curMemoDetail.text(eOzmMSGMemoDetail::SendUserName));
}

// Opens the same form as a reply, but with no receiver filled in.
void OzmCtrlPopupMemo::OnClickSend() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupMemoSend>().SetPopup(OzmCtrlPopupMemoSend::kAnyClub, "");
}

}  // namespace ozm
