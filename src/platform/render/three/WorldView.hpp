#pragma once

#include <memory>

#include "platform/render/three/Visual.hpp"
#include "platform/toolkit/Widget.hpp"

namespace ozm::three {

/// A widget filled with what a world's camera sees. It touches OpenGL only when a frame is really drawn.
class WorldView : public Widget {
public:
    void show(World& world);
    void draw(const Painter& painter) override;

private:
    class Drawing;
    std::shared_ptr<Drawing> m_drawing;
};

}  // namespace ozm::three
