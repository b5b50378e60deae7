/*
 * Shows one numbered bubble at a time beside a pressed place. The constructor maps the children of
 * "tips" by number; SetPopup opens the popup, switches the chosen bubble on and the others off,
 * and places it by its size.
 */
#include "ui/popups/OzmCtrlPopupTip.hpp"

#include <glm/common.hpp>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

/// Between the bubble and the pressed place, and between the bubble and the edge of the screen.
constexpr float kDistance = 28;
constexpr float kEdge = 12;

}  // namespace

OzmCtrlPopupTip::OzmCtrlPopupTip() {
    on("OnClickBlocker", &OzmCtrlPopupTip::OnClickExit);
    for (SceneObject* bubble : part("tips").as<SceneObject>().children()) {
        m_mapTip.emplace(parseInt(split(bubble->name(), '.').front()).value(), Widget::of(*bubble));
    }
}

Widget* OzmCtrlPopupTip::GetTipTransform(int tip) const {
    const auto found = m_mapTip.find(tip);
    return found == m_mapTip.end() ? nullptr : found->second.get();
}

void OzmCtrlPopupTip::SetPopup(int tip, Vec2 place) {
    open();
    for (const auto& [number, bubble] : m_mapTip) bubble->setActive(number == tip);
    Widget* bubble = GetTipTransform(tip);
    if (!bubble) return;

    const Vec2 half = bubble->size() / 2.0f;
    const Vec2 reach = scene().screenSize() / 2.0f - half - kEdge;
    // Places are measured from the middle of the screen: at y 300, a bubble 100 high is centred at
    // 300 - 50 - 28 = 222.
    const float towardsMiddle = place.y > 0 ? -1 : 1;
    bubble->moveTo(glm::clamp(place + Vec2(0, towardsMiddle * (half.y + kDistance)), -reach, reach));
}

}  // namespace ozm
