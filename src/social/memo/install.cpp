/*
 * Registers the memo row class and both memo popups, then ties the replies to memo requests to the
 * popups' methods, to toasts and to a follow-up request.
 */
#include "social/install.hpp"

#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "social/memo/OzmCtrlPopupMemo.hpp"
#include "social/memo/OzmCtrlPopupMemoSend.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void installMemos() {
    Layouts::current().registerClasses<OzmCtrlItemMemo>();
    OzmCtrlManager::inst().add<OzmCtrlPopupMemo>("social/memo");
    OzmCtrlManager::inst().add<OzmCtrlPopupMemoSend>("social/memo");

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(MemoList).to(&OzmCtrlPopupMemo::SetList);
    replies.onSuccess(ReadMemo).to(&OzmCtrlPopupMemo::SetCurrentMemo);
    replies.onFailure(DeleteMemo).to(&OzmCtrlPopupMemo::OnDeleteRefused).errorToast();
    // A sent memo leads to a new request for the club's info, a toast and the closing of the send
    // popup. A refused one only toasts, so the popup and its texts stay for another try.
    replies.onSuccess(SendMemo)
        .followUp(&OzmWebServer::RequestMyClubInfo)
        .toast("send")
        .to(&OzmCtrlPopupMemoSend::OnSuccessSend);
    replies.onFailure(SendMemo).toast("errSendMemo");
}

}  // namespace ozm
