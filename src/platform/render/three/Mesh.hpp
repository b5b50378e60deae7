#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"

namespace ozm::three {

/// The two joints that move a vertex, and the share of the second.
struct JointBlend {
    float first = 0;
    float second = 0;
    float share = 0;
};

struct Vertex {
    Vec3 position{};
    /// (0, 0) is the top left corner of the texture.
    Vec2 uv{};
    Color color;
    JointBlend joints;
    Vec3 normal{0, 1, 0};
};

/// Triangles. A face shows on the side from which its corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// A smooth sheet of `columns` x `rows` cells. `at` gives each corner, for columns and rows from 0 up to
    /// and including those counts. Seen from the front, columns run to the right and rows downwards.
    void addSheet(int columns, int rows, const std::function<Vertex(int column, int row)>& at);
    /// A flat face with the same corner order as a picture, showing the part `uv` of the texture.
    void addQuad(Vec3 topLeft, Vec3 topRight, Vec3 bottomLeft, Vec3 bottomRight, Color color,
                 Rect uv = {{0, 0}, {1, 1}});
    /// A round bar with open ends.
    void addBar(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);
    /// An upright box without a bottom.
    void addBox(Vec3 min, Vec3 max, Color color);
};

/// A mesh is a recipe, followed when it is first drawn: a game that draws nothing builds nothing.
struct Mesh {
    std::function<MeshData()> build;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr makeMesh(std::function<MeshData()> build) {
    return std::make_shared<const Mesh>(Mesh{std::move(build)});
}

}  // namespace ozm::three
