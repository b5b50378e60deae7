#pragma once

#include <vector>

#include "platform/scene/Tweens.hpp"

namespace ozm {

/// A smooth curve through one or more points.
class Path {
public:
    explicit Path(const std::vector<Vec3>& points);

    float length() const { return m_distances.back(); }
    /// The point that share of the length along the curve.
    Vec3 at(float share) const;

private:
    std::vector<Vec3> m_samples;
    std::vector<float> m_distances;
};

enum class PathFacing { Unchanged, Forward };

/// Moves an object along a path at an even speed, on the position channel.
void tweenAlong(SceneObject& object, Path path, TweenTiming timing,
                PathFacing facing = PathFacing::Unchanged);

}  // namespace ozm
