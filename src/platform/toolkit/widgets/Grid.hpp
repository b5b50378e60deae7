#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// Places its shown children in cells, line by line. Without a cell height it is a table: each line is
/// as high as its highest child. With one, children out of sight are never laid out, so long lists are cheap.
class Grid : public Widget {
public:
    /// Puts the children in the order of their names, numbers by value, if the grid is `sorted`.
    void reposition();
    bool isHorizontal() const { return m_horizontal; }

    void configure(Attributes& attributes) override;

protected:
    float contentWidth() override;
    float contentHeight(float width) override;
    void arrangeChildren(const Rect& inside) override;

private:
    using Widgets = std::vector<Widget*>;

    std::size_t columnsIn(float width, std::size_t children) const;
    float cellWidthIn(float width, std::size_t columns) const;
    float lineHeight(const Widgets& children, std::size_t first, std::size_t columns, float cellWidth) const;

    /// 0 shares the width among the columns, and takes the height from the children.
    Vec2 m_cell{0};
    /// 0 is as many as fit.
    int m_columns = 0;
    /// Fills `m_rows` lines column by column, for a view that scrolls sideways.
    bool m_horizontal = false;
    int m_rows = 1;
    bool m_sorted = false;
};

}  // namespace ozm
