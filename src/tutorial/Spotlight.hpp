#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Keeps a guide element on the widget that it is about: the four blockers close round it, the ring lies on
/// it, and the speech bubble, with the "hint" to tap on under it, stays clear of it. Layout attribute:
/// `target`, the end of that widget's path, and `clear`, the paths of what else the bubble must leave in
/// sight, separated by spaces. When a step waits for a tap on something that does not come, it offers
/// "objGoOn" instead.
class Spotlight : public Component {
public:
    explicit Spotlight(Attributes& attributes);

    void onEnable() override;
    void lateUpdate() override;

    /// Whether the step is about one widget, and whether that widget is in sight.
    bool aims() const { return !m_target.empty(); }
    bool isOnTarget() const { return m_ring->isActive(); }

private:
    /// The topmost widget in sight that has the path, and the part of it that shows.
    std::optional<std::pair<Widget*, Rect>> findShown(const std::vector<std::string>& path) const;
    std::optional<std::pair<Widget*, Rect>> findTarget() const { return findShown(m_target); }
    void surround(const Rect& hole);
    void keepBubbleClearOf(const Rect& hole);

    std::vector<std::string> m_target;
    std::vector<std::vector<std::string>> m_clear;
    std::vector<Handle<Widget>> m_blockers = parts("blocker");
    Handle<Widget> m_ring = part("ring");
    Handle<Widget> m_bubble = part("bubble");
    Handle<SceneObject> m_goOn = object().find("objGoOn");
    Handle<Widget> m_hint;
    float m_lastTappableTime = 0;
};

}  // namespace ozm
