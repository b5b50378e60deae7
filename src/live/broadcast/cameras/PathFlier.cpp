#include "live/broadcast/cameras/PathFlier.hpp"

#include <glm/geometric.hpp>
#include <optional>

#include "platform/scene/Path.hpp"

namespace ozm {

void PathFlier::StartPath() {
    if (nextPathMethod == NextPathMethod::StartNextPath) StartNextPath();
    if (nextPathMethod == NextPathMethod::StartClosestPath) StartClosestPath();
}

void PathFlier::StartNextPath() {
    if (actorPaths.empty()) return;
    fly(m_nextPathIndex);
    m_nextPathIndex = (m_nextPathIndex + 1) % actorPaths.size();
}

void PathFlier::StartClosestPath() {
    const auto distanceTo = [&](std::size_t path) {
        return glm::distance(actorPaths[path].front(), actor->position);
    };
    std::optional<std::size_t> closest;
    for (std::size_t path = 0; path < actorPaths.size(); ++path) {
        if (!actorPaths[path].empty() && (!closest || distanceTo(path) < distanceTo(*closest)))
            closest = path;
    }
    if (closest) fly(*closest);
}

void PathFlier::moveAlong(std::size_t path, std::function<void()> onArrival) {
    std::vector<Vec3> points = actorPaths.at(path);
    points.insert(points.begin(), actor->position);
    const Path curve(points);
    tweenAlong(
        *actor, curve,
        {.duration = curve.length() / actorSpeed, .ease = Ease::Linear, .onDone = std::move(onArrival)},
        PathFacing::Forward);
}

void TweenMultiPath::fly(std::size_t path) {
    moveAlong(path, [self = Handle<PathFlier>(this)] {
        if (self) self->StartPath();
    });
}

}  // namespace ozm
