#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "server/records/SocialRecords.hpp"
#include "ui/ChatTicker.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmGridExtention.hpp"

namespace ozm {

/// The ticker under the screens. It keeps asking for new lines, shows the newest, and passes all of them
/// on to the chat window.
class OzmCtrlChat : public OzmCtrl, public ChatTicker {
public:
    static constexpr eCtrl kId = eCtrl::Chat;
    OzmCtrlChat();

    void AddChatListCtrl(const CChatList& records);
    void AddChatListCtrl(const std::string& line, Color color) override;
    /// Brings the next poll forward.
    void IncreseChatTimer() override;
    void ResetChatTimer() override { m_fChatTime = 0; }
    /// Over a match, brings the lines back to full strength for a while.
    void brighten();

    void onEnable() override;
    void update() override;

private:
    Routine UpdateChatList();
    Routine AddChatList();
    /// Drops what the last club has read.
    void forget();
    void poll();
    void showHistory();
    /// Takes the oldest waiting record, and says whether it made a line.
    bool showNextRecord();
    void InsertText(const std::string& text, Color color);

    Handle<SceneObject> m_sprBG = part("sprBG");
    Handle<Widget> m_view = part("view");
    Handle<OzmGridExtention> m_grdOutput = part("lines");
    Handle<Prefab> m_row = part("line");

    /// Seconds since the last poll.
    float m_fChatTime = 0;
    float alpha = 1;
    /// Until the first line is shown, the ticker asks for the history of the first channel.
    bool bGetPrevChatList = true;
    unsigned nLineCount = 0;
};

}  // namespace ozm
