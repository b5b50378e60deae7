/*
 * Lays out children in rows and columns. Measuring and placing share columnsIn(), cellWidthIn()
 * and lineHeight(), so the size that the grid asks for matches what arrangeChildren() uses. A
 * horizontal grid derives its columns from the number of children and its rows; otherwise they are
 * fixed or follow from the width.
 */
#include "platform/toolkit/widgets/Grid.hpp"

#include <algorithm>

#include "platform/base/Strings.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/layout/Flow.hpp"

namespace ozm {
namespace {

// Rounds up: 7 children at 3 a line need (7 + 2) / 3 = 3 lines. perLine must not be 0.
std::size_t linesFor(std::size_t count, std::size_t perLine) {
    return (count + perLine - 1) / perLine;
}

// Gaps stand only between cells: 3 cells of 50 with gaps of 10 take 3 * 60 - 10 = 170.
float span(std::size_t cells, float cell, float gap) {
    return cells == 0 ? 0 : cells * (cell + gap) - gap;
}

}  // namespace

void Grid::reposition() {
    if (!m_sorted) return;
    // A copy, as the moves below change the order of the real list. Sorting by number first puts
    // "2" before "10"; the name decides between equal numbers.
    std::vector<SceneObject*> children = object().children();
    std::ranges::stable_sort(children, {}, [](const SceneObject* child) {
        return std::pair(parseInt(child->name()), child->name());
    });
    for (SceneObject* child : children) child->moveToFront();
}

void Grid::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("cellWidth", m_cell.x);
    attributes.read("cellHeight", m_cell.y);
    attributes.read("columns", m_columns);
    attributes.read("horizontal", m_horizontal);
    attributes.read("rows", m_rows);
    attributes.read("sorted", m_sorted);
    // The column count of a horizontal grid does not come from its width, so the cells need a
    // width of their own, and the row count is a divisor.
    if (m_horizontal && (m_cell.x <= 0 || m_rows < 1))
        attributes.fail("a horizontal grid needs a cellWidth and a row");
}

std::size_t Grid::columnsIn(float width, std::size_t children) const {
    if (m_horizontal) return std::max<std::size_t>(1, linesFor(children, m_rows));
    if (m_columns > 0 || m_cell.x <= 0) return std::max(m_columns, 1);
    const float gap = arrangement().gap;
    // The last cell needs no gap, hence the one added to the width: 320 with cells of 100 and gaps
    // of 10 gives 330.5 / 110, so 3 columns. The half unit absorbs rounding errors. At least 1 is
    // returned, or the loop in contentHeight() would not advance.
    return std::max(1, static_cast<int>((width + gap + 0.5f) / (m_cell.x + gap)));
}

float Grid::cellWidthIn(float width, std::size_t columns) const {
    // Shares out what the gaps leave: (320 + 10) / 3 - 10 = 100.
    return m_cell.x > 0 ? m_cell.x : (width + arrangement().gap) / columns - arrangement().gap;
}

float Grid::lineHeight(const Widgets& children, std::size_t first, std::size_t columns,
                       float cellWidth) const {
    if (m_cell.y > 0) return m_cell.y;
    float height = 0;
    for (std::size_t i = first; i < std::min(first + columns, children.size()); ++i) {
        height = std::max(height, children[i]->preferredHeight(cellWidth));
    }
    return height;
}

float Grid::contentWidth() {
    const std::size_t count = shownChildren().size();
    // columnsIn() ignores the width in these two cases, so 0 will do. Otherwise the grid asks for
    // room for all children side by side.
    return span(m_horizontal || m_columns > 0 ? columnsIn(0, count) : count, m_cell.x, arrangement().gap);
}

float Grid::contentHeight(float width) {
    const Widgets children = shownChildren();
    const std::size_t columns = columnsIn(width, children.size());
    float height = 0;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        height += lineHeight(children, first, columns, cellWidthIn(width, columns)) +
                  (first > 0 ? arrangement().gap : 0);
    }
    return height;
}

void Grid::arrangeChildren(const Rect& inside) {
    const Widgets children = shownChildren();
    const float gap = arrangement().gap;
    const std::size_t columns = columnsIn(inside.width(), children.size());
    const float width = cellWidthIn(inside.width(), columns);
    // A single line that is not full counts only its own cells, so it can be centred. Below a full
    // line, a shorter one starts at the same left edge.
    const float spare = inside.width() - span(std::min(columns, children.size()), width, gap);
    const float left =
        inside.min.x + (arrangement().justify == Justify::Centre ? std::max(spare, 0.0f) / 2 : 0);

    float top = inside.max.y;
    // This height serves a horizontal grid, whose rows share the room: (210 + 10) / 2 - 10 = 100.
    // Other grids replace it at their first child.
    float height = m_cell.y > 0 ? m_cell.y : (inside.height() + gap) / m_rows - gap;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (m_horizontal) {
            // Fills downwards first: with 2 rows, child 3 goes to row 3 % 2 = 1 and column 3 / 2 =
            // 1.
            top = inside.max.y - (i % m_rows) * (height + gap);
        } else if (i % columns == 0) {
            // `height` still belongs to the line above here, so the step down must come before the
            // new height.
            if (i > 0) top -= height + gap;
            height = lineHeight(children, i, columns, width);
        }
        const float x = left + (m_horizontal ? i / m_rows : i % columns) * (width + gap);
        placeInStack(*children[i], {{x, top - height}, {x + width, top}});
    }
}

}  // namespace ozm
