#pragma once

#include <limits>
#include <optional>

#include "platform/base/Geometry.hpp"

namespace ozm {

/// `Start` is left or top. `Stretch` fills the room unless the size is set, and then centres.
enum class Align { Start, Centre, End, Stretch };
enum class Justify { Start, Centre, End, Between };
enum class Flow { Stack, Row, Column };

/// A width or a height.
struct Length {
    enum class Kind {
        /// As large as the content along a row or column, stretched across it.
        Auto,
        /// As large as the content.
        Fit,
        /// All the room that is left.
        Fill,
        Units,
        /// That share of the parent's inside.
        Share,
    };

    Kind kind = Kind::Auto;
    float value = 0;

    static Length units(float units) { return {Kind::Units, units}; }
    bool operator==(const Length&) const = default;
};

struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
};

struct Anchor {
    Align x = Align::Centre;
    Align y = Align::Centre;
};

/// What a widget asks of its parent.
struct Placement {
    Length width;
    Length height;
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
    Edges margin;
    /// The widget's share among the siblings that fill a row or column.
    float grow = 1;
    /// Across a row or column, in place of the parent's `align`.
    std::optional<Align> self;
    /// Takes the widget out of the row or column and pins it to that side of the parent.
    std::optional<Anchor> anchor;
    /// Added to the place that it gets; y is up.
    Vec2 offset{0};
};

/// How a widget places its children.
struct Arrangement {
    Flow flow = Flow::Stack;
    Edges padding;
    float gap = 0;
    Align align = Align::Stretch;
    Justify justify = Justify::Start;
};

}  // namespace ozm
