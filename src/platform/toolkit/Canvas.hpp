#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Input.hpp"
#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// The scene service that turns the active widgets into a frame, and finds the one under the pointer.
class Canvas : public PointerSurface {
public:
    /// Provides a canvas and the layouts to a scene that has a TextEngine and Pictures.
    static Canvas& install(Scene& scene);
    explicit Canvas(Scene& scene);

    struct Shown {
        Widget* widget;
        Appearance appearance;
        /// The part of the widget that is not clipped away, in screen units.
        Rect area;
    };

    /// The active widgets that are not scrolled out of sight, bottom first.
    std::vector<Shown> shown();
    DrawList draw();

    SceneObject* hit(Vec2 point, const SceneObject* ignored = nullptr) override;
    SceneObject* scrollerOf(SceneObject& object) override;
    bool keepsDrags(SceneObject& object) override;
    bool keepsFocus(SceneObject& object) override;

    /// Runs whenever the user clicks a button or a toggle: the place for the click sound.
    std::function<void(Widget&)> onButtonClicked;

private:
    struct Walk;
    void visit(SceneObject& object, Appearance appearance, Layer layer, Walk& walk);

    Scene& m_scene;
    Color m_ink;
};

}  // namespace ozm
