/*
 * Turns the tree of objects into a flat list of widgets in drawing order, afresh for each draw()
 * and hit(). visit() passes position, scale, angle and clip down the tree, arranging widgets on
 * the way, and sorts them into layers that shown() joins in order. Drawing follows the list and
 * hit() reads it backwards, so the widget drawn last gets the pointer first.
 */
#include "platform/toolkit/Canvas.hpp"

#include <array>
#include <ranges>

#include "platform/toolkit/layout/Flow.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"

namespace ozm {
namespace {

/// How far badges and shadows may stick out of a row that is itself just out of sight.
constexpr float kOverhang = 24;

}  // namespace

struct Canvas::Walk {
    Rect screen;
    std::array<std::vector<Shown>, static_cast<std::size_t>(Layer::Count)> layers;
};

Canvas& Canvas::install(Scene& scene) {
    // Layouts comes first, as the constructor of Canvas reads the theme from it.
    scene.provide(std::make_shared<Layouts>());
    Canvas& canvas = scene.provide(std::make_shared<Canvas>(scene));
    scene.input().setSurface(&canvas);
    return canvas;
}

Canvas::Canvas(Scene& scene) : m_scene(scene), m_ink(scene.service<Layouts>().theme().color("text")) {}

std::vector<Canvas::Shown> Canvas::shown() {
    Walk walk{Rect::around({0, 0}, m_scene.screenSize())};
    visit(m_scene.root(), {.clip = walk.screen, .ink = m_ink}, Layer::Screen, walk);

    std::vector<Shown> all;
    for (const std::vector<Shown>& layer : walk.layers) all.insert(all.end(), layer.begin(), layer.end());
    return all;
}

void Canvas::visit(SceneObject& object, Appearance appearance, Layer layer, Walk& walk) {
    Widget* widget = Widget::of(object);
    if (widget && !widget->parentWidget()) placeInStack(*widget, walk.screen);
    // The centre uses the scale and angle of the parent, so it is worked out before the object's
    // own are applied.
    appearance.centre = appearance.toScreen(object.layoutPlace + Vec2(object.position));
    appearance.scale *= Vec2(object.scale);
    appearance.angle += object.rotation.z;

    if (widget) {
        if (widget->layer) {
            // Inside a raised layer a nested widget can go higher but not lower. Its clip starts
            // again from the screen, so a scroll area around it does not cut it.
            layer = layer == Layer::Screen ? *widget->layer : std::max(layer, *widget->layer);
            appearance.clip = walk.screen;
        }
        const Rect rect = appearance.toScreen(widget->bounds());
        // Leaves out the whole subtree when an ancestor's clip hides it.
        if (appearance.clip != walk.screen && !rect.grown(kOverhang).overlaps(appearance.clip)) return;

        widget->arrangeIfNeeded();
        widget->influence(appearance);
        walk.layers[static_cast<std::size_t>(layer)].push_back(
            {widget, appearance, rect.intersection(appearance.clip)});
        // Comes after the entry is stored, so the widget's own clip binds only its descendants.
        if (widget->clips) appearance.clip = appearance.clip.intersection(rect);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SceneObject& child = object.childAt(i);
        if (child.isActive()) visit(child, appearance, layer, walk);
    }
}

DrawList Canvas::draw() {
    DrawList list;
    for (const Shown& item : shown()) {
        if (item.appearance.alpha > 0) item.widget->draw(Painter(list, item.appearance));
    }
    return list;
}

SceneObject* Canvas::hit(Vec2 point, const SceneObject* ignored) {
    const std::vector<Shown> widgets = shown();
    for (const Shown& item : widgets | std::views::reverse) {
        // A blocker that takes the pointer stops it even when fully transparent, though draw()
        // leaves it out.
        const bool isSolid =
            item.widget->takesPointer() && (item.appearance.alpha > 0 || item.widget->blocker);
        if (!isSolid || item.area.empty() || !item.area.contains(point)) continue;
        // Widgets of the ignored subtree are passed over, and the search goes on to what lies
        // beneath them.
        if (!ignored || !ignored->contains(item.widget->object())) return &item.widget->object();
    }
    return nullptr;
}

SceneObject* Canvas::scrollerOf(SceneObject& object) {
    for (Widget* widget = Widget::of(object); widget; widget = widget->parentWidget()) {
        if (dynamic_cast<ScrollView*>(widget)) return &widget->object();
        // Checked after the cast: a ScrollView with a layer of its own still counts, but the
        // search does not go on above a layered widget.
        if (widget->layer) break;
    }
    return nullptr;
}

bool Canvas::keepsDrags(SceneObject& object) {
    return Widget::of(object) && Widget::of(object)->keepsDrags;
}

bool Canvas::keepsFocus(SceneObject& object) {
    return Widget::of(object) && Widget::of(object)->keepsFocusWithin();
}

}  // namespace ozm
