/*
 * Turns a scene into the list of meshes that one camera can see. World::film picks the camera,
 * lets each visual add its draws to a FrameBuilder and moves the finished frame out. The builder
 * drops boxes that are out of sight and notes where the others lie in the picture, which the
 * renderer needs for sorting and for its sheet.
 */
#include "platform/render/three/Visual.hpp"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

#include "platform/render/three/Camera.hpp"
#include "platform/render/three/StepSmoother.hpp"

namespace ozm::three {
namespace {

constexpr int kBoxCorners = 8;
constexpr Rect kPicture{{-1, -1}, {1, 1}};

// Bits 0, 1 and 2 of the index choose max over min for x, y and z: 5 gives max x, min y, max z.
Vec3 corner(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y,
            index & 4 ? box.max.z : box.min.z};
}

}  // namespace

FrameBuilder::FrameBuilder(const Camera& camera, float aspect, const Lighting& lighting) {
    const glm::mat4 view = camera.worldToView();
    const glm::mat4 projection = camera.projection(aspect);
    m_frame = {projection * view, -Vec3(glm::row(view, 2)), lighting};
    m_magnification = {projection[0][0], projection[1][1]};
}

float FrameBuilder::apparentSize(Vec3 centre, float radius) const {
    const glm::vec4 clip = m_frame.worldToClip * glm::vec4(centre, 1);
    // Moving by the radius shifts clip x or y by up to magnification * radius, and w by up to the
    // radius; the margin covers both.
    const Vec2 margin = (m_magnification + 1.0f) * radius;
    const bool beside = std::abs(clip.x) > clip.w + margin.x || std::abs(clip.y) > clip.w + margin.y;
    if (beside || clip.z > clip.w || clip.w < -radius) return 0;
    // The ball is 2 * radius high in a picture 2 units high, which leaves radius * magnification /
    // w, such as 1 * 2 / 10 = 0.2. Holding w at 1 or more keeps the result finite close to the
    // camera.
    return radius * m_magnification.y / std::max(clip.w, 1.0f);
}

void FrameBuilder::add(MeshDraw draw, const std::optional<Bounds>& bounds) {
    if (bounds) {
        const glm::mat4 toClip = m_frame.worldToClip * draw.toWorld;
        Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        int behind = 0;
        for (int index = 0; index < kBoxCorners; ++index) {
            const glm::vec4 clip = toClip * glm::vec4(corner(*bounds, index), 1);
            behind += clip.z < -clip.w;
            // The quotient is no use for a corner behind the near plane, so the extent is read
            // only when none is.
            extent = {glm::min(extent.min, Vec2(clip) / clip.w), glm::max(extent.max, Vec2(clip) / clip.w)};
        }
        // A box that straddles the near plane is kept, with a default extent and depth -1, which
        // sorts it as nearest.
        if (behind == kBoxCorners || (behind == 0 && !extent.overlaps(kPicture))) return;

        const glm::vec4 centre = toClip * glm::vec4((bounds->min + bounds->max) / 2.0f, 1);
        draw.extent = behind == 0 ? extent.intersection(kPicture) : Rect{};
        draw.depth = behind == 0 ? centre.z / centre.w : -1;
    }
    m_frame.draws.push_back(std::move(draw));
}

MeshRenderer::MeshRenderer(MeshPtr shownMesh, Material shownMaterial, std::optional<Bounds> meshBounds)
    : mesh(std::move(shownMesh)), material(std::move(shownMaterial)), bounds(meshBounds) {}

void MeshRenderer::show(FrameBuilder& frame) const {
    frame.add({mesh, material, shownMatrix(object())}, bounds);
}

Camera* World::camera() const {
    const std::vector<Camera*> cameras = object().getAll<Camera>();
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &Camera::priority);
}

std::optional<WorldFrame> World::film(float aspect) const {
    const Camera* shown = camera();
    if (!shown) return std::nullopt;
    FrameBuilder frame(*shown, aspect, lighting);
    for (const Visual* visual : object().getAll<Visual>()) visual->show(frame);
    return frame.finish();
}

}  // namespace ozm::three
