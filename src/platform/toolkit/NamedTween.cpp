/*
 * Animates one property of an object between two values, with settings read from a layout. Playing
 * hands the scene's tween service a callback that blends the two ends and writes the result back
 * to the object or its widget. Position, scale, rotation and alpha all pass through as a Vec2, so
 * one blend serves them all. The free functions find tweens by name among the object's own
 * components.
 */
#include "platform/toolkit/NamedTween.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

// Looks at the object itself, not at its children. An empty name matches the tweens that have
// none; no match is logged and gives an empty list, so the callers then do nothing.
std::vector<NamedTween*> tweensNamed(SceneObject& object, std::string_view name) {
    std::vector<NamedTween*> tweens;
    for (const auto& component : object.components()) {
        auto* tween = dynamic_cast<NamedTween*>(component.get());
        if (tween && tween->name() == name) tweens.push_back(tween);
    }
    if (tweens.empty()) Utils::LogError("Tween", formatText("{0} has no tween {1}", object.path(), name));
    return tweens;
}

}  // namespace

NamedTween::NamedTween(Attributes& attributes) : m_name(attributes.get<std::string>("name")) {
    using enum Property;
    attributes.read("property", m_property,
                    {{"alpha", Alpha}, {"position", Position}, {"scale", Scale}, {"rotation", Rotation}});
    attributes.read("from", m_from);
    attributes.read("to", m_to);
    attributes.read("duration", m_timing.duration);
    attributes.read("delay", m_timing.delay);
    attributes.read("ease", m_timing.ease,
                    {{"linear", Ease::Linear},
                     {"in", Ease::In},
                     {"out", Ease::Out},
                     {"inOut", Ease::InOut},
                     {"pop", Ease::Pop}});
    attributes.read("repeat", m_timing.repeat,
                    {{"once", Repeat::Once}, {"loop", Repeat::Loop}, {"pingPong", Repeat::PingPong}});
    // Having no name is just the default for playing on enable: "auto" can start a named tween or
    // hold back an unnamed one.
    m_automatic = attributes.get("auto", m_name.empty());
}

void NamedTween::play() {
    // The start is captured once per play, so without "from" a replay begins wherever the property
    // stands by then. From 20 to 60, progress 0.25 gives 15 + 15 = 30.
    scene().tweens().play(object(), channel(), m_timing,
                          [this, from = m_from.value_or(value())](float progress) {
                              setValue(from * (1 - progress) + m_to * progress);
                          });
}

void NamedTween::stop() {
    // Names the object and the channel rather than this tween, so tweens of the same property are
    // not told apart.
    scene().tweens().stop(object(), channel());
}

void NamedTween::onEnable() {
    if (m_automatic) play();
}

// An alpha tween shares its channel with tweenAlpha.
std::string_view NamedTween::channel() const {
    switch (m_property) {
        case Property::Position: return kPositionChannel;
        case Property::Scale: return kScaleChannel;
        case Property::Rotation: return kRotationChannel;
        default: return kAlphaChannel;
    }
}

Vec2 NamedTween::value() const {
    switch (m_property) {
        case Property::Position: return object().position;
        case Property::Scale: return object().scale;
        // The angle fills both components, but setValue reads back x alone. Alpha works the same
        // way, and needs a widget on the object.
        case Property::Rotation: return Vec2(object().rotation.z);
        default: return Vec2(Widget::of(object())->alpha());
    }
}

void NamedTween::setValue(Vec2 value) {
    switch (m_property) {
        // Writing a position resets its depth to 0, and writing a scale resets its z to 1.
        case Property::Position: object().position = {value, 0}; break;
        case Property::Scale: object().scale = {value, 1}; break;
        case Property::Rotation: object().rotation.z = value.x; break;
        case Property::Alpha: Widget::of(object())->setAlpha(value.x); break;
    }
}

void playTween(SceneObject& object, std::string_view name) {
    for (NamedTween* tween : tweensNamed(object, name)) tween->play();
}

void stopTween(SceneObject& object, std::string_view name) {
    for (NamedTween* tween : tweensNamed(object, name)) tween->stop();
}

}  // namespace ozm
