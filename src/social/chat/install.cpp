#include "social/install.hpp"

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "social/chat/ChatLines.hpp"
#include "social/chat/OzmChattingManager.hpp"
#include "social/chat/OzmCtrlChat.hpp"
#include "social/chat/OzmCtrlItemChat.hpp"
#include "social/chat/OzmCtrlPopupChatting.hpp"
#include "social/chat/OzmCtrlPopupClubInfo.hpp"
#include "social/chat/OzmCtrlPopupCutoff.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLayouts = "social/chat";

/// The params of a list of lines. The two later ones mean the same.
enum ListParam { NewLines, ChannelEntered, ChannelReentered };

/// The greeting is said once, but the ticker always goes on after the newest line of the channel.
void enterChannel(const CChatList& lines) {
    OzmClubManager& club = OzmClubManager::inst();
    if (lines.empty()) return;
    if (club.GetLastChatID() == 0) OzmGlobal::EnterChannel(localText("channel", club.GetChannelID()));
    club.SetLastChatID(lines.back().integer(eOzmMSGChat::ChatID));
}

void receiveLines(OzmCtrlChat& ticker, const CChatInfo& info, const CChatList& lines, const Reply& reply) {
    if (info.integer(eOzmMSGChatInfo::UpdateMannerPoint) == 1)
        OzmWebServer::inst().RequestUpdateMannerPoint();
    if (reply.param() == NewLines) ticker.AddChatListCtrl(lines);
    if (reply.param() == ChannelEntered || reply.param() == ChannelReentered) enterChannel(lines);
    ticker.ResetChatTimer();
}

/// A line that the server does not take at all is one that this club may not send, such as a notice.
void explainRefusal(const Reply& reply) {
    const std::string text = errorText(reply);
    text.empty() || reply.code() == kBadRequest ? toast("chatRefused") : OzmCtrlManager::ActiveMessage(text);
}

void explainUnsentLine(const Reply& reply) {
    if (reply.code() != resultCodeOf(eOzmServerErrorMessage::SendChat_ChatBlock))
        return explainRefusal(reply);
    float banEnd = Scene::current().time() + static_cast<float>(reply.param());
    toast(OzmCtrlPopupChatting::kBannedMessage, OzmGlobal::MakeRemainTimeFormat(banEnd));
}

void openProfile(const CChatClubInfo& profile) {
    if (auto* window = OzmCtrlManager::GetEnableCtrl<OzmCtrlPopupChatting>())
        return window->OnClubInfoSuccess(profile);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupClubInfo>().SetClubInfo(profile, false);
}

void addReplyRows(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(ChatList).to(receiveLines);
    replies.onSuccess(SendChat).run(OzmCtrlManager::IncreseChatTimer);
    replies.onFailure(SendChat).run(explainUnsentLine);
    replies.onSuccess(ChatBlock).to(&OzmCtrlPopupChatting::OnChatBlockSuccess);
    replies.onFailure(ChatBlock).run(explainRefusal);

    replies.onSuccess(ChatClubInfo).run(openProfile);
    replies.onSuccess(LastSeasonRankInfo).toShown(&OzmCtrlPopupClubInfo::SetBadgeInfo);
    replies.onSuccess(NoMannerReport).to(&OzmCtrlPopupClubInfo::OnReportAccepted);
    replies.onFailure(NoMannerReport).to(&OzmCtrlPopupClubInfo::OnReportRefused).run(explainRefusal);
    replies.onServerFault(NoMannerReport).to(&OzmCtrlPopupClubInfo::OnReportRefused);
}

}  // namespace

void installChat() {
    Layouts::current().registerClasses<OzmCtrlItemChat, OzmCtrlChatColorTable, OzmCtrlChatEmoticon>();
    // The ticker's buttons find their handler only once the store exists.
    OzmChattingManager::inst();

    OzmCtrlManager& controls = OzmCtrlManager::inst();
    controls.add<OzmCtrlChat>(kLayouts);
    controls.add<OzmCtrlPopupChatting>(kLayouts);
    controls.add<OzmCtrlPopupClubInfo>(kLayouts);
    controls.add<OzmCtrlPopupCutoff>(kLayouts);
    addReplyRows(OzmWebServer::inst().replies());
}

}  // namespace ozm
