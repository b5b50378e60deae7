/*
 * Samples a Catmull-Rom curve into short straight pieces with their running lengths, so that equal
 * shares of progress cover equal distances. tweenAlong plays such a path on an object's position
 * channel.
 */
#include "platform/scene/Path.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"

namespace ozm {
namespace {

constexpr int kSamplesPerSegment = 16;
/// The share of the path to either side from which the heading is taken.
constexpr float kHeadingSpan = 0.01f;

}  // namespace

// An empty list throws here, from at(0). A single point makes a path of length 0.
Path::Path(const std::vector<Vec3>& points) : m_samples{points.at(0)}, m_distances{0} {
    const int last = static_cast<int>(points.size()) - 1;
    // The end points stand in for the neighbours that the spline lacks at both ends.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
            const float share = static_cast<float>(sample) / kSamplesPerSegment;
            const Vec3 next = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), share);
            m_distances.push_back(length() + glm::distance(m_samples.back(), next));
            m_samples.push_back(next);
        }
    }
}

Vec3 Path::at(float share) const {
    const float distance = std::max(share, 0.0f) * length();
    // Finds the first sample strictly farther along. The first distance is 0, so next is at least
    // 1 and the divisor below is above 0, even where points coincide. With distances 0, 2 and 6, a
    // share of 0.5 gives distance 3, next 2 and between 0.25.
    const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
    if (next == m_samples.size()) return m_samples.back();

    const float between = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
    return glm::mix(m_samples[next - 1], m_samples[next], between);
}

void tweenAlong(SceneObject& object, Path path, TweenTiming timing, PathFacing facing) {
    const auto follow = [&object, path = std::move(path), facing](float progress) {
        object.position = path.at(progress);
        if (facing == PathFacing::Forward) {
            // Shares beyond the ends are held to the end points, so there the heading comes from a
            // shorter span.
            object.rotation =
                anglesFacing(path.at(progress + kHeadingSpan) - path.at(progress - kHeadingSpan));
        }
    };
    object.scene().tweens().play(object, kPositionChannel, std::move(timing), follow);
}

}  // namespace ozm
