/*
 * Joins the toolkit to the world renderer: the widget passes on a shared drawing, which films its
 * world only when run and checks its handle first, as the world may have gone by then.
 */
#include "platform/render/three/WorldView.hpp"

#include "platform/toolkit/Painter.hpp"

namespace ozm::three {

class WorldView::Drawing : public CustomDrawing {
public:
    explicit Drawing(World& world) : m_world(world) {}

    bool hasPicture() const { return m_world && m_world->camera(); }
    bool isOpaque() const override { return true; }

    void draw(const Viewport& viewport) override {
        if (!m_world) return;
        std::optional<WorldFrame> frame = m_world->film(static_cast<float>(viewport.width) / viewport.height);
        if (!frame) return;
        // Made on the first real draw, because the renderer needs a current OpenGL context.
        if (!m_renderer) m_renderer.emplace(m_world->scene().service<Pictures>());
        m_renderer->draw(std::move(*frame), viewport);
    }

private:
    Handle<World> m_world;
    std::optional<WorldRenderer> m_renderer;
};

void WorldView::show(World& world) {
    m_drawing = std::make_shared<Drawing>(world);
}

void WorldView::draw(const Painter& painter) {
    if (!m_drawing || !m_drawing->hasPicture()) return;
    painter.custom(bounds(), {m_drawing, static_cast<std::uint64_t>(scene().clock().frame)});
}

}  // namespace ozm::three
