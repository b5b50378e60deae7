/*
 * Fills the chat window's two pads and passes their clicks to OzmCtrlPopupChatting, closing the
 * pad after each pick. Positions tie the parts together: a swatch's index is its place in
 * kChatColors, and an icon's index plus 1 is the number in its "@" code.
 */
#include "social/chat/ChatPads.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "social/chat/ChatLines.hpp"
#include "social/chat/OzmCtrlPopupChatting.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

OzmCtrlChatColorTable::OzmCtrlChatColorTable() {
    on("OnClickColorPick", &OzmCtrlChatColorTable::OnClickColorPick);
    const std::vector<Handle<Widget>> swatches = parts("swatch");
    // The call to at throws if there are more swatches than colours in kChatColors.
    for (std::size_t i = 0; i < swatches.size(); ++i) swatches[i]->setColor(kChatColors.at(i));
}

void OzmCtrlChatColorTable::OnClickColorPick(int index) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupChatting>().ChangeChatColor(index);
    setActive(false);
}

OzmCtrlChatEmoticon::OzmCtrlChatEmoticon() {
    on("OnClickEmoticon", &OzmCtrlChatEmoticon::OnClickEmoticon);
}

std::string OzmCtrlChatEmoticon::GetEmoticon(int number) const {
    return number >= 1 && number <= std::ssize(m_rootIcons) ? m_rootIcons[number - 1]->text() : "";
}

std::string OzmCtrlChatEmoticon::expand(const std::string& text) const {
    constexpr std::size_t kCodeLength = 3;
    const std::size_t at = text.find('@');
    if (at == text.npos || at + kCodeLength > text.size()) return text;

    // In "hi @07" the code is "@07" and stands for m_rootIcons[6]. A code without a number counts
    // as 0, which no emoticon has, so the text stays as it was.
    const std::string code = text.substr(at, kCodeLength);
    const std::string emoticon = GetEmoticon(parseInt(trim(code.substr(1))).value_or(0));
    return emoticon.empty() ? text : replaceAll(text, code, emoticon);
}

void OzmCtrlChatEmoticon::OnClickEmoticon(int index) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupChatting>().EmoticonSend(formatText("@{0:D2}", index + 1));
    setActive(false);
}

}  // namespace ozm
