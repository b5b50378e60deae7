/*
 * Keeps a pool of player dots and a ball dot placed on a small map. `InitMinimap` fills the pool
 * and makes the panel transparent, the setters move and colour dots by index while the map is
 * shown, and `update` raises the panel's alpha again.
 */
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"

#include "starvane/Starvane.hpp"

namespace ozm {
namespace {

/// Dots move this many units a metre; the layout scales them with the pitch.
constexpr float kScaler = 3;
constexpr float kFadeInRate = 1.5f;

Color lineColorOf(int index) {
    return (index < starvane::kSquadSize ? kBlack : kWhite).withAlpha(0.3f);
}

/// The cameras look towards -z, so the map is the pitch turned half round.
Vec3 onMap(Vec3 position) {
    // A player at x 10, z -20 lands at (-30, 60): up the map is towards -z.
    return {-position.x * kScaler, -position.z * kScaler, 0};
}

}  // namespace

void OzmLiveMinimap::InitMinimap() {
    for (int index = 0; index < starvane::kTeams * starvane::kSquadSize; ++index) {
        // Only missing dots are created, so a second match reuses the pool and merely gets its
        // outline colours reset.
        if (index == std::ssize(m_listPlayer)) {
            m_listPlayer.emplace_back(m_sprPlayerPlayer->instantiate<Widget>(*m_instanceRoot));
            // Within each squad the numbers from `kStarters` up belong to substitutes, whose dots
            // start out inactive.
            m_listPlayer.back()->setActive(index % starvane::kSquadSize < starvane::kStarters);
        }
        m_listPlayer[index]->setColor(lineColorOf(index));
    }
    m_panel->setAlpha(0);
}

void OzmLiveMinimap::SetVisible(bool bVisible) {
    setActive(bVisible);
    // Resetting the alpha makes the next showing fade in from nothing.
    if (!bVisible) m_panel->setAlpha(0);
}

void OzmLiveMinimap::SetPlayerPos(int index, Vec3 position) {
    if (!showsDots()) return;
    m_listPlayer.at(index)->object().position = onMap(position);
    // A special outline therefore has to be set after the move in the same frame, or it is lost
    // here.
    SetLineColor(index, lineColorOf(index));
}

void OzmLiveMinimap::SetBallPos(Vec3 position) {
    if (showsDots()) m_sprBallPref->position = onMap(position);
}

void OzmLiveMinimap::SetLineColor(int index, Color color) {
    if (showsDots()) m_listPlayer.at(index)->setColor(color);
}

void OzmLiveMinimap::SetCenterColor(int index, Color color) {
    if (showsDots()) Widget::of(m_listPlayer.at(index)->object().childAt(0))->setColor(color);
}

void OzmLiveMinimap::update() {
    // From zero the panel is opaque after two thirds of a second.
    m_panel->setAlpha(m_panel->alpha() + kFadeInRate * scene().deltaTime());
}

}  // namespace ozm
