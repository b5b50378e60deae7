/*
 * Types a label's text out over successive frames. Antimation() first calls finish(), so that it
 * takes the whole text and not a half-typed one, and then starts the routine.
 */
#include "ui/effects/OzmLabelAnim.hpp"

#include "platform/base/Utf8.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

OzmLabelAnim::OzmLabelAnim(Attributes& attributes) {
    attributes.read("typesAtOnce", isStartAnimation);
    attributes.read("typed", m_typed);
    attributes.read("typedDelay", EventDelayTime);
}

void OzmLabelAnim::onEnable() {
    if (isStartAnimation) Antimation();
}

void OzmLabelAnim::Antimation() {
    finish();
    Text = m_label.text();
    if (!Text.empty()) startRoutine(AnimateTextTayping());
}

void OzmLabelAnim::finish() {
    stopAllRoutines();
    // A label that no longer shows the typed part has been given a new text, which must stay.
    if (!Text.empty() && m_label.text() == m_typedSoFar) m_label.setText(Text);
}

Routine OzmLabelAnim::AnimateTextTayping() {
    m_label.setAlign(Align::Start);
    // Decoded first, so that a cut never falls inside a multi-byte character.
    const std::u32string characters = utf8::decode(Text);
    for (std::size_t length = 1; length <= characters.size(); ++length) {
        // Half a colour tag would show as text.
        const std::size_t tagEnd =
            characters[length - 1] == U'[' ? characters.find(U']', length) : std::u32string::npos;
        // In "[ff0000]Hi" the first step jumps to length 8, the whole tag. A "[" with no "]" after
        // it is typed like any other character.
        if (tagEnd != std::u32string::npos) length = tagEnd + 1;
        m_typedSoFar = utf8::encode(characters.substr(0, length));
        m_label.setText(m_typedSoFar);
        co_await nextFrame();
    }
    // With a delay of 0, no `typed` message is sent.
    if (EventDelayTime == 0) co_return;
    co_await seconds(EventDelayTime);
    m_typed.fire(object(), {});
}

}  // namespace ozm
