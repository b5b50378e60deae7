#include "live/broadcast/overlay/OzmHUDDisplay.hpp"

#include <array>

#include "live/broadcast/OzmLiveState.hpp"
#include "platform/base/Enum.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

constexpr std::array kRoleLetters{"C", "S", "P"};

/// How a tag fades when its player is not on the ball.
constexpr float kUnfocusedName = 0.6f;
constexpr float kUnfocusedMark = 0.5f;
constexpr float kBackgroundFade = 0.2f;

}  // namespace

void OzmHUDDisplay::InitialHUD() {
    OzmHUDRoot* root = state().m_hudRoot;
    if (!root || m_text) return;
    m_text = root->tagTemplate->instantiate<OzmHUDText>(root->object());
    m_follower = m_text->object().add<OzmHUDFollowTarget>(state(), *m_target);
    m_follower->m_iType = m_pivot;
    m_clrBG = m_text->m_sprBG->color().a;
}

void OzmHUDDisplay::SetHUDText(const std::string& displayText, const std::string& level) {
    if (!m_text) return;
    m_text->m_lblName->setText(displayText);
    m_text->m_lblLevel->setText(level);
}

void OzmHUDDisplay::SetHUDEnable(bool bEnable) {
    if (m_text) m_text->setActive(bEnable);
}

void OzmHUDDisplay::SetRoleIcon(eOzmRolePos eRole) {
    if (!m_text) return;
    const bool hasBadge = eRole >= eOzmRolePos::Captain && eRole <= eOzmRolePos::PlayMaker;
    m_text->m_lblRole->setActive(hasBadge);
    if (!hasBadge) return;
    m_text->m_lblRole->setText(kRoleLetters[toInt(eRole)]);
    m_text->m_lblRole->setColor(OzmColorManager::m_RoleColor[toInt(eRole)]);
}

void OzmHUDDisplay::SetPositionColor(eOzmPosition ePos) {
    if (m_text) m_text->m_sprPos->setColor(OzmColorManager::m_PositionColor[toInt(ePos)]);
}

void OzmHUDDisplay::SetFocusColor(bool bFocus, Color color) {
    if (!m_text) return;
    const auto setAlpha = [](Widget& widget, float alpha) {
        widget.setColor(widget.color().withAlpha(alpha));
    };
    m_text->m_lblName->setColor(color.withAlpha(bFocus ? 1 : kUnfocusedName));
    setAlpha(*m_text->m_sprPos, bFocus ? 1 : kUnfocusedMark);
    setAlpha(*m_text->m_lblRole, bFocus ? 1 : kUnfocusedMark);
    setAlpha(*m_text->m_sprBG, bFocus ? m_clrBG : m_clrBG - kBackgroundFade);
}

void OzmHUDDisplay::SetPivotTarget(TagPivot type) {
    m_pivot = type;
    if (m_follower) m_follower->m_iType = type;
}

}  // namespace ozm
