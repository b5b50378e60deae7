#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// The chat window's pad of text colours.
class OzmCtrlChatColorTable : public OzmCtrl {
public:
    OzmCtrlChatColorTable();

private:
    void OnClickColorPick(int index);
};

/// The chat window's pad of emoticons. Typing "@01" to "@36" gives the same ones.
class OzmCtrlChatEmoticon : public OzmCtrl {
public:
    OzmCtrlChatEmoticon();

    /// From 1; empty for a number that none has.
    std::string GetEmoticon(int number) const;
    /// Puts the emoticon in place of the code at the text's first "@", wherever that code stands.
    std::string expand(const std::string& text) const;

private:
    void OnClickEmoticon(int index);

    std::vector<Handle<Label>> m_rootIcons = parts("lblEmoticon");
};

}  // namespace ozm
