#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "platform/base/Geometry.hpp"

namespace ozm::three {

/// The most joints that can move one mesh.
inline constexpr std::size_t kMaxJoints = 16;

/// A joint as the mesh was modelled. Joint 0 is the root, and a parent comes before its children.
struct RestJoint {
    int parent = 0;
    Vec3 position{};
};

/// A hierarchy of joints in a pose. Everything is in the model's space.
class Skeleton {
public:
    /// Starts in the rest pose. `rest` must outlive the skeleton.
    explicit Skeleton(std::span<const RestJoint> rest);

    void placeRoot(Vec3 position) { m_root = position; }
    /// Sets how a joint is turned from its rest pose. Its children move with it but keep their own turn.
    void turn(int joint, glm::quat rotation) { m_turns[joint] = rotation; }

    Vec3 position(int joint) const;
    /// Where a point of the mesh that is bound to `joint` has gone.
    Vec3 carry(int joint, Vec3 restPoint) const;
    /// The same for every joint, as the matrices that a skinned mesh is drawn with.
    std::vector<glm::mat4> skinMatrices() const;

private:
    std::span<const RestJoint> m_rest;
    std::vector<glm::quat> m_turns;
    Vec3 m_root;
};

}  // namespace ozm::three
