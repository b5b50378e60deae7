#pragma once

#include <source_location>
#include <string>
#include <variant>

#include "platform/scene/Component.hpp"

namespace ozm {

/// Something on the screen to act on. It remembers where it was written, for the failure message.
struct Target {
    using Place = std::source_location;

    /// An object's name, a path of names with any steps left out ("Coupon/btnApply"), or a shown text.
    /// "row[2]" is the third of the objects named "row" that are in sight.
    Target(std::string name, Place place = Place::current()) : what(std::move(name)), place(place) {}
    Target(const char* name, Place place = Place::current()) : Target(std::string(name), place) {}
    Target(SceneObject& object, Place place = Place::current()) : what(Handle(object)), place(place) {}
    Target(Component& component, Place place = Place::current()) : Target(component.object(), place) {}
    /// A pixel of the picture, from its top left corner.
    Target(Vec2 pixel, Place place = Place::current()) : what(pixel), place(place) {}

    std::variant<std::string, Handle<SceneObject>, Vec2> what;
    Place place;
};

}  // namespace ozm
