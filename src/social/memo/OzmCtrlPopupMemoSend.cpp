/*
 * Opens the memo form with a fixed recipient or a free one, and sends the memo once both fields
 * hold text. Sending does not close the popup; OnSuccessSend does that when the reply arrives.
 * Disabling the popup empties both fields, so the next opening starts blank.
 */
#include "social/memo/OzmCtrlPopupMemoSend.hpp"

#include "foundation/rules/MemoRules.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

/// The recipient that stands for the club id 0: "to everyone".
constexpr const char* kEveryone = "모두에게";

}  // namespace

OzmCtrlPopupMemoSend::OzmCtrlPopupMemoSend() {
    on("OnClickSend", &OzmCtrlPopupMemoSend::OnClickSend);
    m_inpContents->setLimit(kMaxMemoLength);
}

void OzmCtrlPopupMemoSend::SetPopup(int targetID, const std::string& targetName) {
    open();
    const bool isFree = targetID == kAnyClub;
    m_inpClubName->collider = isFree;
    // The id 0 shows kEveryone and ignores targetName. With kAnyClub the field is left as it is,
    // and it takes the focus instead of the contents.
    if (!isFree) m_inpClubName->setText(targetID == 0 ? kEveryone : targetName);
    (isFree ? m_inpClubName : m_inpContents)->setFocus(true);
}

void OzmCtrlPopupMemoSend::onDisable() {
    m_inpClubName->clear();
    m_inpContents->clear();
}

void OzmCtrlPopupMemoSend::OnClickSend() {
    if (m_inpClubName->text().empty()) return OzmCtrlManager::ActiveMessage(localText("label", "memoTarget"));
    if (m_inpContents->text().empty())
        return OzmCtrlManager::ActiveMessage(localText("label", "memoContent"));
    OzmWebServer::inst().RequestSendMemo(m_inpClubName->text(), m_inpContents->text());
}

}  // namespace ozm
