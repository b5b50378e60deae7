/*
 * Asks one question at a time and reports the answer to the object that asked. ActivePopup fills
 * the box and starts a routine that waits while the result is Wait. The buttons merely record a
 * result; the routine then sends the message and hides the box, so sending and closing happen in
 * one place.
 */
#include "ui/popups/OzmCtrlPopupMsg.hpp"

#include <array>

#include "platform/base/Enum.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "ui/Links.hpp"

namespace ozm {
namespace {

using Buttons = OzmCtrlPopupMsg::eButtonType;

// The table below is indexed by the value of ePopupType, so its rows must keep the order of that
// enum. Its length comes from Func, which therefore has to stay the last type. A row left out
// would leave null pointers at the end.
struct BoxKind {
    const char* titleKey;
    Buttons buttons;
    const char* icon;
};

/// By `ePopupType`.
constexpr std::array<BoxKind, toInt(ePopupType::Func) + 1> kKinds{{
    {"msg/warning", Buttons::OK, "ui/icon_warning"},
    {"msg/coution", Buttons::YesNo, "ui/icon_warning"},
    {"msg/confirm", Buttons::YesNo, "ui/icon_confirm"},
    {"msg/update", Buttons::OK, "ui/icon_update"},
    {"msg/update", Buttons::YesNo, "ui/icon_update"},
    {"msg/maintenance", Buttons::Link, "ui/icon_maintenance"},
    {"label/assosiation", Buttons::YesNo, "items/Icon_Item_Association_Mail"},
    {"label/assosiation", Buttons::OK, "items/Icon_Item_Association_Mail"},
    {"msg/useItem", Buttons::YesNo, "items/Icon_Item_ShuffleLock"},
    {"label/matchStart", Buttons::YesNo, "ui/icon_match"},
    {"msg/confirm", Buttons::YesNo, "ui/icon_confirm"},
}};

}  // namespace

OzmCtrlPopupMsg::OzmCtrlPopupMsg() {
    on("OnClickOK", &OzmCtrlPopupMsg::OnClickOK);
    on("OnClickCancel", &OzmCtrlPopupMsg::OnClickCancel);
    on("OnClickLink", &OzmCtrlPopupMsg::OnClickLink);
}

void OzmCtrlPopupMsg::ActivePopup(int handle, SceneObject& receiver, ePopupType type,
                                  const std::string& content, const std::string& title,
                                  const std::string& icon) {
    // Hiding ends the routine of a question that is still open.
    setActive(false);
    // The receiver changes after the old routine has ended, so an earlier question cannot be
    // answered to the new asker.
    m_objReceive = receiver;
    m_handle = handle;
    // Without this reset, the new routine would find the previous answer and send it at once.
    m_eResult = ePopupResult::Wait;

    const BoxKind& kind = kKinds.at(toInt(type));
    const bool isCustom = type == ePopupType::Func;
    // A caller's title and icon count just for Func, and an empty one falls back on the table.
    // Other types ignore both.
    isCustom && !title.empty() ? m_lblTitle->setText(title) : m_lblTitle->setTextKey(kind.titleKey);
    m_sprPicture->setSprite(isCustom && !icon.empty() ? icon : kind.icon);
    m_lblContent->setText(content);
    // YesNo has the value 1, so the second button group shows and the others are hidden.
    for (int i = 0; i < std::ssize(m_buttons); ++i) m_buttons[i]->setActive(i == toInt(kind.buttons));

    setActive(true);
    startRoutine(answerWhenDecided());
}

void OzmCtrlPopupMsg::OnClickLink() {
    OzmGlobal::GoCummunity();
}

void OzmCtrlPopupMsg::decide(ePopupResult result) {
    // The first decision stands: a Cancel tapped after OK, before the box hides, changes nothing.
    if (m_eResult == ePopupResult::Wait) m_eResult = result;
}

Routine OzmCtrlPopupMsg::answerWhenDecided() {
    while (m_eResult == ePopupResult::Wait) co_await nextFrame();

    // An asker that is gone or hidden gets no answer. One that opens a new box ends this routine.
    if (m_objReceive && m_objReceive->isActive()) {
        const bool agreed = m_eResult == ePopupResult::OK;
        // A missing OnPopupOK is logged, but a missing cancel handler is not. The message is sent
        // in either case.
        if (agreed && !m_objReceive->handles("OnPopupOK")) {
            Utils::LogError("PopupMsg", formatText("{0} does not handle OnPopupOK", m_objReceive->path()));
        }
        m_objReceive->send(agreed ? "OnPopupOK" : "OnPopupCancel", int{m_handle});
    }
    // If the receiver opened a new box in its handler, this point is not reached, so the new box
    // is not hidden by the old routine.
    co_await nextFixedStep();
    setActive(false);
}

}  // namespace ozm
