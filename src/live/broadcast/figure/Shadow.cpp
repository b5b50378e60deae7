/*
 * Draws a player's shadow as flat sheets stretched over the ground between pairs of joints. The
 * mesh is built from the same table that later yields one matrix per sheet, so the table's order
 * ties each sheet to its matrix.
 */
#include "live/broadcast/figure/Shadow.hpp"

#include "live/broadcast/figure/Rig.hpp"

namespace ozm::figure {
namespace {

/// The shadow of the stretch between two joints.
struct Blot {
    rig::Joint from;
    rig::Joint to;
    // Half the width, and also how far the blot runs on beyond its stretch at each end.
    float radius;
    float darkness;
    Vec2 fall = kShadowFall;
};

constexpr Blot kBlots[]{
    {rig::Hips, rig::Head, 0.36f, 0.42f},
    {rig::RightThigh, rig::RightShin, 0.18f, 0.36f},
    {rig::LeftThigh, rig::LeftShin, 0.18f, 0.36f},
    {rig::RightShin, rig::RightFoot, 0.15f, 0.45f},
    {rig::LeftShin, rig::LeftFoot, 0.15f, 0.45f},
    {rig::RightArm, rig::RightForearm, 0.14f, 0.25f},
    {rig::LeftArm, rig::LeftForearm, 0.14f, 0.25f},
    {rig::RightFoot, rig::LeftFoot, 0.42f, 0.25f, {0, 0}},
    {rig::RightFoot, rig::Head, 0.34f, 0.16f, {0.85f, -0.6f}},
    {rig::LeftFoot, rig::Head, 0.34f, 0.14f, {0.85f, 0.6f}},
    {rig::RightFoot, rig::Head, 0.34f, 0.14f, {-0.85f, 0.6f}},
};
// Each blot uses up one joint of the mesh.
static_assert(std::size(kBlots) <= three::kMaxJoints);

}  // namespace

three::MeshData buildShadow() {
    three::MeshData mesh;
    float joint = 0;
    for (const Blot& blot : kBlots) {
        // Corners lie at -1 and 1, so the matrix columns are half-extents.
        mesh.addSheet(1, 1, [&](int column, int row) {
            return three::Vertex{{column * 2 - 1, 0, row * 2 - 1},
                                 {column, row},
                                 {0, 0.03f, 0.02f, blot.darkness},
                                 {joint, joint}};
        });
        ++joint;
    }
    return mesh;
}

std::vector<glm::mat4> castShadow(const three::Skeleton& skeleton, const glm::mat4& toWorld) {
    std::vector<glm::mat4> joints;
    for (const Blot& blot : kBlots) {
        const auto onGround = [&](rig::Joint joint) {
            const Vec3 point = toWorld * glm::vec4(skeleton.position(joint), 1);
            // With the default fall, a head 1.5 m up lands 0.93 m towards -x and 0.57 m towards
            // -z.
            return Vec3{point.x + blot.fall.x * point.y, 0, point.z + blot.fall.y * point.y};
        };
        const Vec3 from = onGround(blot.from);
        // The extra millimetre keeps `normalize` from dividing by zero when both joints fall on
        // one spot.
        const Vec3 stretch = onGround(blot.to) - from + Vec3{0.001f, 0, 0};
        const Vec3 along = glm::normalize(stretch);
        glm::mat4& place = joints.emplace_back(1);
        // Half the stretch would end at the joints; 0.6 and the radius overlap them. A stretch of
        // 0.5 with radius 0.15 gives 0.45 each way.
        place[0] = glm::vec4(stretch * 0.6f + along * blot.radius, 0);
        place[2] = glm::vec4(Vec3{-along.z, 0, along.x} * blot.radius, 0);
        place[3] = glm::vec4(from + stretch / 2.0f, 1);
    }
    return joints;
}

}  // namespace ozm::figure
