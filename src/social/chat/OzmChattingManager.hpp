#pragma once

#include <deque>
#include <string>

#include "platform/base/Color.hpp"
#include "platform/scene/Singleton.hpp"
#include "server/records/SocialRecords.hpp"

namespace ozm {

/// A line as it is shown, with its markup.
struct sChat {
    std::string szText;
    Color cColor;
};

/// Holds the records that wait for the ticker, and the lines that wait for the chat window, oldest first.
class OzmChattingManager : public Singleton<OzmChattingManager> {
public:
    OzmChattingManager();

    /// Only the newest records are kept.
    void InsertChatList(const CChatList& records);
    void InsertPopupChatList(std::string text, Color color);
    /// Drops the oldest lines that the window would have no room for.
    void RemovePopupChatList();

    std::deque<CChat>& GetChatList() { return m_lstChatList; }
    const std::deque<sChat>& GetPopupChatList() const { return m_lstPopupChatList; }
    void RemoveAllChatList() { m_lstChatList.clear(); }
    void RemoveAllPopupChatList() { m_lstPopupChatList.clear(); }

private:
    void OnClickChat();

    std::deque<CChat> m_lstChatList;
    std::deque<sChat> m_lstPopupChatList;
};

}  // namespace ozm
