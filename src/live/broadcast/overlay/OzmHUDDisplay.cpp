/*
 * Creates, styles and spaces the name tags that float over the players. Each display owns the wish
 * for one tag: `InitialHUD` instantiates it under the shared root and adds the follower that keeps
 * it over its target, and the setters then write to its widgets. Once a frame the root has the
 * active tags follow, collects the visible ones, asks `spaceTags` where each should go and eases
 * them there. The rise is applied to a tag's background, while the follower moves the tag's
 * object, so the two never overwrite each other.
 */
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/TagSpacing.hpp"
#include "platform/base/Enum.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

constexpr std::array kRoleLetters{"C", "S", "P"};

/// How a tag fades when its player is not on the ball.
constexpr float kUnfocusedName = 0.6f;
constexpr float kUnfocusedMark = 0.5f;
constexpr float kBackgroundFade = 0.2f;

/// The room kept between two tags, and how many tags high one may rise over its player before it fades
/// instead.
constexpr float kTagGap = 2;
constexpr float kMostRiseInTags = 2;
/// How quickly a tag that gives way reaches its new place and alpha: the share of the way per second.
constexpr float kGivingSpeed = 16;
constexpr float kFadedAlpha = 0.25f;
/// A tag less opaque than this no longer hides what lies under it.
constexpr float kReadableAlpha = 0.5f;

}  // namespace

void OzmHUDRoot::lateUpdate() {
    std::vector<OzmHUDText*> shown;
    std::vector<TagPlace> places;
    for (SceneObject* child : object().children()) {
        OzmHUDText* text = child->get<OzmHUDText>();
        OzmHUDFollowTarget* follower = child->get<OzmHUDFollowTarget>();
        if (!text || !follower || !child->isActive()) continue;
        // Following comes before both the visibility test and the measuring, which would otherwise
        // use last frame's place.
        follower->follow();
        if (!follower->isVisible()) continue;
        Widget& background = *text->m_sprBG;
        // The present rise is taken out again, so spacing starts from the tag's own place. Left
        // in, a raised tag would look clear of its neighbour, sink back, and rise again.
        const Rect home = background.screenRect().moved({0, -background.object().position.y});
        places.push_back({home, follower->depth(), text->m_bFocus});
        shown.push_back(text);
    }
    if (places.empty()) return;

    const float tagHeight = places.front().rect.height();
    // The first tag's height stands for all of them: at 20 units high, a tag may rise 2 * (20 + 2)
    // = 44 units.
    const std::vector<TagGiving> giving = spaceTags(places, kTagGap, kMostRiseInTags * (tagHeight + kTagGap));
    // At 60 frames a second this is about 0.27 of the remaining way. A frame of 1/16 second or
    // longer gives 1, so a slow frame lands on the goal and does not overshoot it.
    const float share = std::clamp(scene().deltaTime() * kGivingSpeed, 0.0f, 1.0f);
    std::vector<TagShown> eased;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const float lift = shown[index]->m_sprBG->object().position.y;
        const float alpha = Widget::of(shown[index]->object())->alpha();
        eased.push_back({std::lerp(lift, giving[index].lift, share),
                         std::lerp(alpha, giving[index].faded ? kFadedAlpha : 1.0f, share)});
    }
    // Corrects the eased values before any is written to a widget, so an overlap on the way is not
    // drawn.
    keepReadableApart(places, giving, eased, kReadableAlpha, kFadedAlpha);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown[index]->m_sprBG->object().position.y = eased[index].lift;
        Widget::of(shown[index]->object())->setAlpha(eased[index].alpha);
    }
}

void OzmHUDDisplay::InitialHUD() {
    OzmHUDRoot* root = state().m_hudRoot;
    // Without a root nothing is made, and a later call can still create the tag.
    if (!root || m_text) return;
    m_text = root->tagTemplate->instantiate<OzmHUDText>(root->object());
    m_follower = m_text->object().add<OzmHUDFollowTarget>(state(), *m_target);
    // Hands over a pivot that was chosen before the tag existed.
    m_follower->m_iType = m_pivot;
    // Remembers the template's background alpha, from which `SetFocusColor` works out both looks.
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
    // The three roles must stay consecutive and begin at zero, since the role's number also
    // indexes the letters.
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
    m_text->m_bFocus = bFocus;
    const auto setAlpha = [](Widget& widget, float alpha) {
        widget.setColor(widget.color().withAlpha(alpha));
    };
    m_text->m_lblName->setColor(color.withAlpha(bFocus ? 1 : kUnfocusedName));
    setAlpha(*m_text->m_sprPos, bFocus ? 1 : kUnfocusedMark);
    setAlpha(*m_text->m_lblRole, bFocus ? 1 : kUnfocusedMark);
    // Counts from the remembered alpha, not the current one, so repeated calls do not fade the
    // background further: 0.8 gives 0.6 every time.
    setAlpha(*m_text->m_sprBG, bFocus ? m_clrBG : m_clrBG - kBackgroundFade);
}

void OzmHUDDisplay::SetPivotTarget(TagPivot type) {
    m_pivot = type;
    if (m_follower) m_follower->m_iType = type;
}

}  // namespace ozm
