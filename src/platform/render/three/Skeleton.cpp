/*
 * Poses a mesh by following each joint's parents up to the root, turning the offsets between rest
 * positions on the way.
 */
#include "platform/render/three/Skeleton.hpp"

namespace ozm::three {

Skeleton::Skeleton(std::span<const RestJoint> rest)
    : m_rest(rest), m_turns(rest.size(), glm::quat{1, 0, 0, 0}), m_root(rest.front().position) {}

Vec3 Skeleton::position(int joint) const {
    return joint == 0 ? m_root : carry(m_rest[joint].parent, m_rest[joint].position);
}

Vec3 Skeleton::carry(int joint, Vec3 restPoint) const {
    return position(joint) + m_turns[joint] * (restPoint - m_rest[joint].position);
}

std::vector<glm::mat4> Skeleton::skinMatrices() const {
    std::vector<glm::mat4> matrices;
    matrices.reserve(m_turns.size());
    for (int joint = 0; joint < std::ssize(m_turns); ++joint) {
        // The matrix must map p to turn * p + carry(joint, origin), so its last column is where
        // the origin goes.
        matrices.emplace_back(glm::mat4_cast(m_turns[joint]))[3] = glm::vec4(carry(joint, {}), 1);
    }
    return matrices;
}

}  // namespace ozm::three
