/*
 * Keeps two queues between the server's replies and the controls that show them, both cut down to
 * chattingLineMax. InsertChatList cuts at once, while InsertPopupChatList leaves this to
 * RemovePopupChatList, which its callers must run afterwards.
 */
#include "social/chat/OzmChattingManager.hpp"

#include "foundation/rules/Constants.hpp"
#include "social/chat/OzmCtrlChat.hpp"
#include "social/chat/OzmCtrlPopupChatting.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

void keepNewest(auto& entries) {
    while (std::ssize(entries) > OzmGlobal::chattingLineMax) entries.pop_front();
}

}  // namespace

OzmChattingManager::OzmChattingManager() {
    on("OnClickChat", &OzmChattingManager::OnClickChat);
}

void OzmChattingManager::InsertChatList(const CChatList& records) {
    // New records go behind the waiting ones, so a reply longer than the limit loses its own
    // oldest records too.
    m_lstChatList.insert(m_lstChatList.end(), records.begin(), records.end());
    keepNewest(m_lstChatList);
}

void OzmChattingManager::InsertPopupChatList(std::string text, Color color) {
    m_lstPopupChatList.push_back({std::move(text), color});
}

void OzmChattingManager::RemovePopupChatList() {
    keepNewest(m_lstPopupChatList);
}

void OzmChattingManager::OnClickChat() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupChatting>().open();
    OzmCtrlManager::GetCtrl<OzmCtrlChat>().brighten();
}

}  // namespace ozm
