/*
 * Polls the server for chat and shows the replies in a few rows. Two routines share the store:
 * UpdateChatList sends a request only while no records wait there, and AddChatList takes records
 * out, turns them into lines and copies these to the chat window's queue. Waiting history is shown
 * in one go; the first line made from a record clears bGetPrevChatList, and from then on at most
 * one record's line appears per frame.
 */
#include "social/chat/OzmCtrlChat.hpp"

#include <algorithm>

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/chat/ChatLines.hpp"
#include "social/chat/OzmChattingManager.hpp"
#include "social/chat/OzmCtrlItemChat.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr float kPollSeconds = 4;
constexpr float kHurrySeconds = 3;
constexpr int kFirstChannel = 1;
constexpr int kHistoryLength = 50;
constexpr int kRows = 3;
/// The fade level falls by 1 a second, and shows as full strength while it is above 1.
constexpr float kFreshAlpha = 5;
constexpr float kFaintAlpha = 0.3f;

OzmChattingManager& store() {
    return OzmChattingManager::inst();
}

}  // namespace

OzmCtrlChat::OzmCtrlChat() {
    OzmClubManager::inst().whenClubChanges([this] { forget(); });
}

void OzmCtrlChat::AddChatListCtrl(const CChatList& records) {
    store().InsertChatList(records);
}

void OzmCtrlChat::AddChatListCtrl(const std::string& line, Color color) {
    if (OzmDataManager::inst().IsCutout(line)) return;
    InsertText(line, color);
    store().RemovePopupChatList();
}

void OzmCtrlChat::IncreseChatTimer() {
    // From 0.5 seconds the clock jumps to 3.5, so the poll can follow after about half a second
    // instead of 3.5.
    m_fChatTime += kHurrySeconds;
}

void OzmCtrlChat::brighten() {
    alpha = kFreshAlpha;
}

void OzmCtrlChat::forget() {
    m_grdOutput->DeleteAllItem();
    store().RemoveAllChatList();
    store().RemoveAllPopupChatList();
}

void OzmCtrlChat::onEnable() {
    OzmCtrl::onEnable();
    brighten();
    if (OzmPanelManager::GetCurPanel() <= eOzmPanel::CreateClub) return;
    startRoutine(UpdateChatList());
    startRoutine(AddChatList());
}

void OzmCtrlChat::update() {
    OzmCtrl::update();
    const bool isLive = OzmPanelManager::GetCurPanel() == eOzmPanel::Live;
    if (isLive) alpha = std::max(kFaintAlpha, alpha - scene().deltaTime());
    m_sprBG->setActive(!isLive);
    m_view->setAlpha(isLive ? alpha : 1);
}

Routine OzmCtrlChat::UpdateChatList() {
    // Starting at the limit lets the first frame's time pass it, so the first poll doesn't have to
    // wait 4 seconds.
    m_fChatTime = kPollSeconds;
    while (true) {
        m_fChatTime += scene().deltaTime();
        const bool waitsForOverlay = !bGetPrevChatList && OzmCtrlManager::isShown(eCtrl::Loading);
        if (m_fChatTime > kPollSeconds && store().GetChatList().empty() && !waitsForOverlay) poll();
        co_await nextFrame();
    }
}

void OzmCtrlChat::poll() {
    const OzmClubManager& club = OzmClubManager::inst();
    const int last = club.GetLastChatID();
    if (bGetPrevChatList) {
        // A last ID of 200 asks from 150, and one of 30 asks from 1. A last ID of 0 is sent as it
        // is.
        OzmWebServer::inst().RequestChatList(last > 0 ? std::max(last - kHistoryLength, 1) : last,
                                             kFirstChannel);
    } else {
        OzmWebServer::inst().RequestChatList(last, club.GetChannelID());
    }
    m_fChatTime = 0;
}

Routine OzmCtrlChat::AddChatList() {
    while (true) {
        if (bGetPrevChatList) {
            showHistory();
        } else {
            for (bool isShown = false; !isShown && !store().GetChatList().empty();)
                isShown = showNextRecord();
        }
        store().RemovePopupChatList();
        co_await nextFrame();
    }
}

void OzmCtrlChat::showHistory() {
    while (!store().GetChatList().empty()) showNextRecord();
    // If none of the records made a line, the flag still stands: the greeting waits, and the next
    // poll asks for history again.
    if (!bGetPrevChatList) OzmGlobal::EnterChannel(localText("channel", kFirstChannel));
}

bool OzmCtrlChat::showNextRecord() {
    const CChat record = std::move(store().GetChatList().front());
    store().GetChatList().pop_front();

    OzmClubManager& club = OzmClubManager::inst();
    const int id = record.integer(eOzmMSGChat::ChatID);
    if (id == club.GetLastChatID()) return false;
    // Set before the tests below, so that a record which makes no line still counts as read and
    // the next request goes on from it.
    club.SetLastChatID(id);

    Color color = kWhite;
    const std::string line = OzmGlobal::GetChatString(record, color);
    if (line.empty() || OzmDataManager::inst().IsCutout(line)) return false;
    // Must come before InsertText, which withholds lines from the chat window while the flag is
    // set.
    bGetPrevChatList = false;
    InsertText(line, color);
    return true;
}

void OzmCtrlChat::InsertText(const std::string& text, Color color) {
    if (!bGetPrevChatList) store().InsertPopupChatList(text, color);
    m_grdOutput->DeleteFirstItem(kRows);
    require<OzmCtrlItemChat>(m_grdOutput->AddItem(*m_row)).SetOutput(nLineCount++, text, color);
    brighten();
}

}  // namespace ozm
