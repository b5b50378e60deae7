/*
 * Shows one chat line as a label with an optional badge, and hands a click on it to the chat
 * window.
 */
#include "social/chat/OzmCtrlItemChat.hpp"

#include "platform/base/Format.hpp"
#include "platform/toolkit/Markup.hpp"
#include "social/chat/OzmCtrlPopupChatting.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void OzmCtrlItemChat::SetOutput(unsigned lineNumber, std::string_view text, Color color) {
    constexpr std::size_t kBadgeCodeLength = 2;
    object().setName(std::to_string(lineNumber));

    const bool hasBadge = text.size() >= kBadgeCodeLength && text.front() == '/';
    m_sprEmoticon->setActive(hasBadge);
    if (hasBadge) {
        // "/3【Name】 hi" shows the sprite chat/Icon_BadgeS3 and leaves "【Name】 hi" for the label.
        // Exactly one digit is read, so counts from 1 to 9 fit.
        m_sprEmoticon->setSprite(formatText("chat/Icon_BadgeS{0}", text.substr(1, 1)));
        text.remove_prefix(kBadgeCodeLength);
    }
    m_lblOutput->setText(colored(text, color));
}

void OzmCtrlItemChat::onClick() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupChatting>().OnSelectClub(m_lblOutput->text(),
                                                                 m_lblOutput->screenRect().min.x);
}

}  // namespace ozm
