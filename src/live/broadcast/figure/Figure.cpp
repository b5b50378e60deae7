/*
 * Draws a posed footballer and his shadow from meshes that are built once per hair style and
 * shared. A figure has to be dressed before it shows, since without a texture nothing is drawn. On
 * each frame the motion is solved into a skeleton, and that one skeleton drives the skin, the
 * bounds and the shadow, so the three agree.
 */
#include "live/broadcast/figure/Figure.hpp"

#include "live/broadcast/figure/BodyMesh.hpp"
#include "live/broadcast/figure/Rig.hpp"
#include "live/broadcast/figure/Shadow.hpp"
#include "platform/render/three/StepSmoother.hpp"
#include "platform/render/three/Textures.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm::figure {
namespace {

using namespace three;

/// Enough for a dive, and for the shadow.
constexpr float kRadius = 2;
/// Above this share of the picture's height, that radius calls for the near mesh.
constexpr float kNearSize = 0.36f;

// Joints lie inside the body, so the box takes in a point above the head joint and both palms, and
// is then widened by `kFlesh` all round.
Bounds boundsOf(const Skeleton& skeleton) {
    constexpr float kFlesh = 0.2f;
    const Vec3 head = skeleton.carry(rig::Head, rig::kRest[rig::Head].position + Vec3{0, 0.15f, 0});
    Bounds box{head, head};
    const auto include = [&](Vec3 point) { box = {glm::min(box.min, point), glm::max(box.max, point)}; };
    for (int joint = 0; joint < rig::JointCount; ++joint) include(skeleton.position(joint));
    include(rig::palm(skeleton, 1));
    include(rig::palm(skeleton, -1));
    return {box.min - kFlesh, box.max + kFlesh};
}

}  // namespace

SharedParts::SharedParts() : shadow(makeMesh(buildShadow)), softSpot(makeSoftSpot()) {
    // `show` uses the hair style as an index, so the entries must follow the order of the enum. A
    // style numbered after `Mohawk` would have no entry.
    for (int style = 0; style <= static_cast<int>(HairStyle::Mohawk); ++style) {
        const auto hair = static_cast<HairStyle>(style);
        bodies.push_back({makeMesh([hair] { return buildBody(hair, Detail::Far); }),
                          makeMesh([hair] { return buildBody(hair, Detail::Near); })});
    }
}

void Figure::dress(const Appearance& appearance) {
    m_appearance = appearance;
    // The painter captures its own copy of the appearance, so it does not depend on the caller's
    // object.
    m_texture =
        makeTexture({.paint = paintSvg([appearance] { return paintAppearance(appearance); }), .halvings = 3});
}

Skeleton Figure::skeleton(float ago) const {
    return rig::solve(poseOf(motion, ago), motion.action.ball);
}

Vec3 Figure::grip() const {
    const Skeleton posed = skeleton();
    return (rig::palm(posed, 1) + rig::palm(posed, -1)) / 2.0f;
}

void Figure::show(FrameBuilder& frame) const {
    const glm::mat4 toWorld = shownMatrix(object());
    const Vec3 feet = toWorld[3];
    const float size = frame.apparentSize(feet + Vec3{0, 1, 0}, kRadius);
    // Substitutes wait under the ground, which would not hide them.
    if (!m_texture || size == 0 || feet.y < -kRadius) return;

    // Draws between fixed steps by looking back from the newest pose. With a `stepLength` of 0.1
    // and a quarter of the step gone, the pose is the one from 0.075 seconds ago.
    const Skeleton posed = skeleton((1 - stepProgress(scene().clock())) * stepLength);
    // The comparison gives 0 or 1, which matches the far and near order in `bodies`.
    const MeshPtr& body = m_parts->bodies[static_cast<std::size_t>(m_appearance.face.hair)][size > kNearSize];
    const Material skin{.texture = m_texture, .pass = RenderPass::Actor, .lit = true};
    const Material shade{.texture = m_parts->softSpot, .pass = RenderPass::Decal};
    frame.add({body, skin, toWorld, posed.skinMatrices()}, boundsOf(posed));
    // `castShadow` already receives `toWorld`, so the shadow's own matrix is the identity.
    frame.add({m_parts->shadow, shade, glm::mat4(1), castShadow(posed, toWorld)});
}

}  // namespace ozm::figure
