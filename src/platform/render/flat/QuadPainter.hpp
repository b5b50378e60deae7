#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Frame.hpp"
#include "platform/render/flat/Overdraw.hpp"

namespace ozm {

/// Sends quads to OpenGL in as few calls as their order allows.
class QuadPainter {
public:
    QuadPainter();
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    /// Clears the frame buffer, draws both passes, and returns the number of draw calls.
    int paint(const QuadPasses& passes, PixelSize frame, const TextureRegion& white);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    /// What the quads of one call have in common.
    struct State {
        TextureId texture = kNoTexture;
        bool blends = false;
        std::optional<Rect> scissor;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        bool needsFiltering = false;
        int firstVertex = 0;
        int vertexCount = 0;
        const Quad* custom = nullptr;
    };

    void add(const Quad& quad, bool blends, const TextureRegion& white);
    void addVertices(const Quad& quad, const Rect& uv);
    void resetState() const;
    void draw(const Batch& batch) const;
    void drawCustom(const Quad& quad) const;

    unsigned m_plainProgram = 0;
    unsigned m_texturedProgram = 0;
    unsigned m_nearestSampler = 0;
    unsigned m_linearSampler = 0;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    PixelSize m_frame;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace ozm
