#pragma once

#include <vector>

#include "platform/toolkit/Placement.hpp"

namespace ozm {

class Widget;
using WidgetList = std::vector<Widget*>;

enum class Axis { X, Y };

inline float along(Vec2 vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

/// A width or height within the placement's limits.
float limited(float extent, const Placement& placement, Axis axis);

/// The room that the children of a stack, row or column ask for.
float flowWidth(const WidgetList& children, const Arrangement& arrangement);
float flowHeight(const WidgetList& children, const Arrangement& arrangement, float width);

void placeInFlow(const WidgetList& children, const Arrangement& arrangement, const Rect& room);
/// Stretches the widget over the room, or pins it to its anchor.
void placeInStack(Widget& widget, const Rect& room);

}  // namespace ozm
