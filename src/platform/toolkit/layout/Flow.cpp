/*
 * Works out the sizes and positions of the children of a stack, row or column. flowWidth and
 * flowHeight tell how much room the children want, and placeInFlow then gives them their
 * rectangles, using the same helpers. Along a row or column, mainExtents finds starting sizes and
 * grows or shrinks some of them to fit, while extentAlone settles the other direction and stacked
 * children. Widths are settled before heights, because a preferred height depends on the width.
 * Distances are counted from the top left corner, although y grows upwards.
 */
#include "platform/toolkit/layout/Flow.hpp"

#include <algorithm>
#include <numeric>

#include "platform/toolkit/Widget.hpp"

namespace ozm {
namespace {

using Kind = Length::Kind;

Length lengthOf(const Widget& widget, Axis axis) {
    return axis == Axis::X ? widget.placement().width : widget.placement().height;
}

float marginOf(const Widget& widget, Axis axis) {
    return along(widget.placement().margin.total(), axis);
}

// Works on its own copy of the list. Anchored children are left out, so they neither add to the
// wanted size nor push their neighbours along.
WidgetList inFlow(WidgetList children) {
    std::erase_if(children, [](const Widget* child) { return child->placement().anchor.has_value(); });
    return children;
}

float gaps(const WidgetList& children, const Arrangement& arrangement) {
    // The test for an empty list matters because size() is unsigned, and 0 - 1 would wrap to a
    // huge number. Three children with a gap of 8 give 16.
    return children.empty() ? 0 : arrangement.gap * (children.size() - 1);
}

float sum(const std::vector<float>& extents) {
    // The start value must be a float: with a plain 0 the sum would be kept as an int and lose its
    // fractions.
    return std::accumulate(extents.begin(), extents.end(), 0.0f);
}

Align crossAlign(const Widget& widget, const Arrangement& arrangement) {
    return widget.placement().self.value_or(arrangement.align);
}

/// The width (or, given the width, the height) of a widget that has the room to itself; without its margin.
float extentAlone(Widget& widget, Axis axis, float room, Align align, float width = 0) {
    const Length length = lengthOf(widget, axis);
    // In a room of 200 with margins of 20 in total, Fill gives 180, but a Share of 0.5 gives 100,
    // since shares count the whole room.
    const float free = room - marginOf(widget, axis);
    if (length.kind == Kind::Units) return limited(length.value, widget.placement(), axis);
    if (length.kind == Kind::Share) return limited(room * length.value, widget.placement(), axis);
    if (length.kind == Kind::Fill || (length.kind == Kind::Auto && align == Align::Stretch)) {
        return limited(free, widget.placement(), axis);
    }
    // The widget's own wish is cut to the free room. Only this case uses the given width, and only
    // for heights.
    return std::min(free, axis == Axis::X ? widget.preferredWidth() : widget.preferredHeight(width));
}

/// How far from the left or top edge something starts that leaves `spare` room.
float startOffset(Align align, float spare) {
    // Stretch is treated like Centre. It matters when a maximum size keeps a widget from filling:
    // 200 wide in a room of 300, it starts at 50.
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

/// Gives a widget its size at a distance from the room's top left corner, inside its margin.
void placeAt(Widget& widget, const Rect& room, Vec2 distance, Vec2 size) {
    const Edges& margin = widget.placement().margin;
    // A room reaching up to y = 100, with distance 10, margin top 5 and height 20, puts the top
    // edge at 85 and the bottom edge at 65.
    const Vec2 topLeft(room.min.x + distance.x + margin.left, room.max.y - distance.y - margin.top);
    widget.place({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
}

/// Shares spare room among the children that fill.
void grow(const WidgetList& children, Axis axis, float spare, std::vector<float>& extents) {
    float weights = 0;
    for (const Widget* child : children) {
        if (lengthOf(*child, axis).kind == Kind::Fill) weights += child->placement().grow;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Placement& placement = children[i]->placement();
        if (lengthOf(*children[i], axis).kind != Kind::Fill) continue;
        // With 300 to spare, grow values of 1 and 2 yield 100 and 200. What a maximum size cuts
        // off is not handed to the others; placeInLine finds it again as spare room.
        extents[i] = limited(spare * placement.grow / weights, placement, axis);
    }
}

/// Takes missing room from the children whose size is not set, most from the largest.
void shrink(const WidgetList& children, Axis axis, float missing, std::vector<float>& extents) {
    // Squaring makes large children give up more than their proportion: for 100 and 300 with 100
    // missing, the weights are 10000 and 90000, so they lose 10 and 90. Children of a fixed,
    // shared or filling size weigh nothing and keep theirs.
    const auto weight = [&](std::size_t i) {
        const Kind kind = lengthOf(*children[i], axis).kind;
        return kind == Kind::Auto || kind == Kind::Fit ? extents[i] * extents[i] : 0.0f;
    };
    float weights = 0;
    for (std::size_t i = 0; i < children.size(); ++i) weights += weight(i);
    // The test on weights avoids dividing by zero when no child can shrink. A minimum size may
    // hold a child back, and then the line stays longer than its room.
    for (std::size_t i = 0; i < children.size() && weights > 0; ++i) {
        extents[i] = limited(extents[i] - missing * weight(i) / weights, children[i]->placement(), axis);
    }
}

/// The room along a row or column that is left after gaps and margins.
float usableRoom(const WidgetList& children, const Arrangement& arrangement, Axis axis, float room) {
    for (const Widget* child : children) room -= marginOf(*child, axis);
    return room - gaps(children, arrangement);
}

/// The widths of a row's children, or the heights of a column's.
std::vector<float> mainExtents(const WidgetList& children, const Arrangement& arrangement, Axis axis,
                               Vec2 room) {
    std::vector<float> extents;
    for (Widget* child : children) {
        const Length length = lengthOf(*child, axis);
        if (length.kind == Kind::Fill) {
            // Filling children start at nothing, so that the spare room below is wholly theirs to
            // divide.
            extents.push_back(0);
        } else if (length.kind == Kind::Share) {
            extents.push_back(along(room, axis) * length.value);
        } else if (axis == Axis::X) {
            extents.push_back(child->preferredWidth());
        } else {
            // A height can be asked for only once the width is known, so the child's width in the
            // column is settled first.
            extents.push_back(child->preferredHeight(
                extentAlone(*child, Axis::X, room.x, crossAlign(*child, arrangement))));
        }
    }
    const float spare = usableRoom(children, arrangement, axis, along(room, axis)) - sum(extents);
    spare >= 0 ? grow(children, axis, spare, extents) : shrink(children, axis, -spare, extents);
    return extents;
}

void placeInLine(const WidgetList& children, const Arrangement& arrangement, const Rect& room, Axis axis) {
    const std::vector<float> extents = mainExtents(children, arrangement, axis, room.size());
    // Room is left here if no child fills or if limits stopped the growth. An overfull line counts
    // as 0, so it begins at the start edge and runs over the end.
    const float spare =
        std::max(0.0f, usableRoom(children, arrangement, axis, along(room.size(), axis)) - sum(extents));
    // Between needs two children, as the spare room is divided by one less than their number. With
    // 60 to spare, three children and a gap of 8, each gap becomes 38.
    const bool spreads = arrangement.justify == Justify::Between && children.size() > 1;
    const float gap = arrangement.gap + (spreads ? spare / (children.size() - 1) : 0);
    const Axis across = axis == Axis::X ? Axis::Y : Axis::X;

    float distance = arrangement.justify == Justify::Centre ? spare / 2
                     : arrangement.justify == Justify::End  ? spare
                                                            : 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Align align = crossAlign(child, arrangement);
        const float breadth = extentAlone(child, across, along(room.size(), across), align, extents[i]);
        const float side = startOffset(align, along(room.size(), across) - breadth - marginOf(child, across));
        if (axis == Axis::X) {
            placeAt(child, room, {distance, side}, {extents[i], breadth});
        } else {
            placeAt(child, room, {side, distance}, {breadth, extents[i]});
        }
        // The child's margin is added only now, because placeAt itself moves the child inwards by
        // its left or top margin.
        distance += extents[i] + marginOf(child, axis) + gap;
    }
}

}  // namespace

// The minimum wins over a smaller maximum: 50 with a minimum of 80 and a maximum of 60 gives 80.
float limited(float extent, const Placement& placement, Axis axis) {
    return std::max(along(placement.minSize, axis), std::min(extent, along(placement.maxSize, axis)));
}

float flowWidth(const WidgetList& all, const Arrangement& arrangement) {
    const WidgetList children = inFlow(all);
    const bool addsUp = arrangement.flow == Flow::Row;
    float width = 0;
    for (Widget* child : children) {
        const float outer = child->preferredWidth() + marginOf(*child, Axis::X);
        width = addsUp ? width + outer : std::max(width, outer);
    }
    return width + (addsUp ? gaps(children, arrangement) : 0);
}

float flowHeight(const WidgetList& all, const Arrangement& arrangement, float width) {
    const WidgetList children = inFlow(all);
    const bool isRow = arrangement.flow == Flow::Row;
    const bool addsUp = arrangement.flow == Flow::Column;
    // A row's heights follow from its final widths, so the whole sharing out along the row is done
    // here as well. The zero height is not used for that axis.
    const std::vector<float> rowWidths =
        isRow ? mainExtents(children, arrangement, Axis::X, {width, 0}) : std::vector<float>();

    float height = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const float childWidth =
            isRow ? rowWidths[i] : extentAlone(child, Axis::X, width, crossAlign(child, arrangement));
        const float outer = child.preferredHeight(childWidth) + marginOf(child, Axis::Y);
        height = addsUp ? height + outer : std::max(height, outer);
    }
    return height + (addsUp ? gaps(children, arrangement) : 0);
}

void placeInFlow(const WidgetList& children, const Arrangement& arrangement, const Rect& room) {
    // Anchored children of a row or column are placed against the whole room, independently of the
    // line.
    for (Widget* child : children) {
        if (arrangement.flow == Flow::Stack || child->placement().anchor) placeInStack(*child, room);
    }
    if (arrangement.flow == Flow::Stack) return;
    placeInLine(inFlow(children), arrangement, room, arrangement.flow == Flow::Row ? Axis::X : Axis::Y);
}

void placeInStack(Widget& widget, const Rect& room) {
    // Without an anchor, a widget of automatic size covers the room inside its margin.
    const Anchor anchor = widget.placement().anchor.value_or(Anchor{Align::Stretch, Align::Stretch});
    const float width = extentAlone(widget, Axis::X, room.width(), anchor.x);
    const Vec2 size(width, extentAlone(widget, Axis::Y, room.height(), anchor.y, width));
    const Vec2 spare = room.size() - size - widget.placement().margin.total();
    placeAt(widget, room, {startOffset(anchor.x, spare.x), startOffset(anchor.y, spare.y)}, size);
}

}  // namespace ozm
