#pragma once

#include <optional>
#include <string>
#include <vector>

#include "harness/Target.hpp"
#include "platform/render/Frame.hpp"

namespace ozm {

/// An object that a player can see.
struct Seen {
    SceneObject* object = nullptr;
    /// The part of it that is not clipped away, in screen units.
    Rect rect;
    /// Without markup.
    std::string text;
    bool takesTaps = false;
    /// A control that would take taps if it were enabled.
    bool isDisabled = false;
};

/// Where a tap lands, and on what.
struct Aim {
    Vec2 point{};
    SceneObject* receiver = nullptr;
};

/// What is on the screen at one moment. It is good until the next frame.
class Sight {
public:
    explicit Sight(Scene& scene);

    /// The objects that the target names, or else those whose text contains it, bottom first.
    std::vector<const Seen*> matches(const Target& target) const;
    /// The first of the matches that nothing covers, or else the topmost.
    const Seen* best(const Target& target) const;
    /// The most direct way for a tap to reach the target, if there is any.
    std::optional<Aim> aimAt(const Target& target) const;
    /// Why a tap does not reach the target, as a sentence.
    std::string obstacleTo(const Target& target) const;

    SceneObject* hit(Vec2 point) const;
    std::string textOn(const SceneObject& object) const;
    /// Every control that a tap would reach.
    std::vector<Aim> controls() const;
    /// The scroll views that the wheel can reach.
    std::vector<Aim> scrollViews() const;
    std::string describe(PixelSize frame) const;

private:
    std::vector<const Seen*> named(const std::string& path) const;
    std::vector<const Seen*> withText(const std::string& text, bool isWhole) const;
    const Seen* seen(const SceneObject* object) const;
    bool covers(const SceneObject* receiver, const Seen& target) const;
    bool isDisabled(const Seen& target) const;
    std::string pathOf(const SceneObject& object) const;

    Scene& m_scene;
    /// In the order of drawing.
    std::vector<Seen> m_seen;
};

/// The target as it was written, for a message.
std::string nameOf(const Target& target);

}  // namespace ozm
