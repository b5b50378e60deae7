/*
 * Builds triangle meshes with normals. Quads, bars and boxes all end up as sheets: a sheet appends
 * its corners, adds each triangle's facing to their normals, joins a closed seam and scales the
 * sums to length one. Sheets share no vertices, so shading is smooth within a sheet and creased
 * between two.
 */
#include "platform/render/three/Mesh.hpp"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <span>

namespace ozm::three {
namespace {

constexpr float kSamePlace = 1e-4f;

/// Where a sheet closes into a tube, both edges get one normal, so that no crease shows.
void joinSeam(std::span<Vertex> sheet, int columns) {
    const auto stride = static_cast<std::size_t>(columns) + 1;
    for (std::size_t first = 0; first < sheet.size(); first += stride) {
        Vertex& left = sheet[first];
        Vertex& right = sheet[first + stride - 1];
        if (glm::distance(left.position, right.position) < kSamePlace) {
            left.normal = right.normal = left.normal + right.normal;
        }
    }
}

void addTriangle(MeshData& mesh, std::array<int, 3> corners) {
    const Vec3 origin = mesh.vertices[corners[0]].position;
    // The cross product is twice as long as the triangle's area, so larger triangles sway a shared
    // normal more, and one without area adds nothing.
    const Vec3 facing =
        glm::cross(mesh.vertices[corners[1]].position - origin, mesh.vertices[corners[2]].position - origin);
    for (const int corner : corners) {
        mesh.vertices[corner].normal += facing;
        mesh.indices.push_back(static_cast<std::uint16_t>(corner));
    }
}

}  // namespace

void MeshData::addSheet(int columns, int rows, const std::function<Vertex(int, int)>& at) {
    const int first = static_cast<int>(vertices.size());
    for (int row = 0; row <= rows; ++row) {
        // Normals start at zero, whatever `at` returned, because the triangles add to them.
        for (int column = 0; column <= columns; ++column) vertices.emplace_back(at(column, row)).normal = {};
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // For the second cell of a 3 x 2 sheet in an empty mesh, top is 1 and bottom is 5.
            // That gives the triangles 1, 2, 5 and 2, 6, 5, both clockwise from the front.
            const int top = first + row * (columns + 1) + column;
            const int bottom = top + columns + 1;
            addTriangle(*this, {top, top + 1, bottom});
            addTriangle(*this, {top + 1, bottom + 1, bottom});
        }
    }
    const std::span<Vertex> sheet = std::span(vertices).subspan(first);
    joinSeam(sheet, columns);
    for (Vertex& vertex : sheet) {
        const float length = glm::length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : Vec3{0, 1, 0};
    }
}

void MeshData::addQuad(Vec3 topLeft, Vec3 topRight, Vec3 bottomLeft, Vec3 bottomRight, Color color, Rect uv) {
    const std::array corners{topLeft, topRight, bottomLeft, bottomRight};
    addSheet(1, 1, [&](int column, int row) {
        return Vertex{
            corners[row * 2 + column], {column ? uv.max.x : uv.min.x, row ? uv.max.y : uv.min.y}, color};
    });
}

void MeshData::addBar(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    const Vec3 along = glm::normalize(to - from);
    // A helper axis nearly parallel to the bar would make the cross product almost vanish, so
    // steep bars use x instead of y. The two ends must differ, or the bar has no direction.
    const Vec3 across =
        glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
    const Vec3 third = glm::cross(along, across);
    addSheet(sides, 1, [&](int column, int row) {
        // The last column comes back to the angle of the first, which is how the seam is
        // recognised and joined.
        const float angle = 2 * std::numbers::pi_v<float> * column / sides;
        return Vertex{
            (row ? to : from) + (across * std::cos(angle) + third * std::sin(angle)) * radius, {}, color};
    });
}

void MeshData::addBox(Vec3 min, Vec3 max, Color color) {
    const std::array<Vec2, 4> around{{{min.x, min.z}, {max.x, min.z}, {max.x, max.z}, {min.x, max.z}}};
    const auto at = [&](std::size_t corner, float y) {
        return Vec3{around[corner % 4].x, y, around[corner % 4].y};
    };
    // Side 3 runs from corner 3 to corner 4, which wraps to corner 0 and closes the ring.
    for (std::size_t side = 0; side < around.size(); ++side) {
        addQuad(at(side, max.y), at(side + 1, max.y), at(side, min.y), at(side + 1, min.y), color);
    }
    addQuad(at(3, max.y), at(2, max.y), at(0, max.y), at(1, max.y), color);
}

}  // namespace ozm::three
