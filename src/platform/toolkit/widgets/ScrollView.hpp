#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

/// A clipping column (or, with flow="row", a row) that is dragged, flung, wheeled or moved by its bar.
class ScrollView : public Widget {
public:
    ScrollView();

    /// False holds it still against the user.
    bool scrollEnabled = true;
    /// The bar appears only while the content overflows.
    bool showsBar = true;

    bool isHorizontal() const { return arrangement().flow == Flow::Row; }
    bool fits();
    /// From 0 (top, left) to 1.
    float position();
    void setPosition(float position);
    /// Scrolls as little as brings a descendant into view.
    void reveal(Widget& descendant);
    /// True while the user holds it or it is still gliding.
    bool isMoving() const { return m_held || m_velocity != 0; }

    void configure(Attributes& attributes) override;
    void draw(const Painter& painter) override;
    void update() override;
    void onDisable() override;
    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;
    void onWheel(float notches) override;

protected:
    void arrangeChildren(const Rect& inside) override;

private:
    /// How far the content can move.
    float range();
    void scrollTo(float offset);
    bool hasBar() const { return showsBar && m_range > 0; }
    Rect barTrack() const;
    Rect barThumb() const;
    /// The pointer's way along the view: right or down.
    float forward(Vec2 delta) const { return isHorizontal() ? delta.x : -delta.y; }

    Color m_barColor;
    float m_offset = 0;
    float m_range = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_held = false;
    bool m_heldByBar = false;
};

}  // namespace ozm
