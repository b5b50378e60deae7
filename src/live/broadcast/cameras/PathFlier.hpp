#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.hpp"

namespace ozm {

/// Flies an object along one of several paths, from wherever it is and facing the way it goes.
class PathFlier : public Component {
public:
    enum class NextPathMethod { StartNextPath, StartClosestPath, StartSelected };

    /// The component's own object, unless another is set.
    Handle<SceneObject> actor = object();
    std::vector<std::vector<Vec3>> actorPaths;
    /// Metres a second.
    float actorSpeed = 1000;
    NextPathMethod nextPathMethod = NextPathMethod::StartNextPath;

    /// Starts what `nextPathMethod` names; a selected path has to be asked for.
    void StartPath();
    /// Takes the paths in turn.
    void StartNextPath();
    /// Takes the path that begins nearest to the actor.
    void StartClosestPath();

    void start() override { StartPath(); }

protected:
    virtual void fly(std::size_t path) = 0;
    void moveAlong(std::size_t path, std::function<void()> onArrival = {});

private:
    std::size_t m_nextPathIndex = 0;
};

/// Flies path after path without end.
class TweenMultiPath : public PathFlier {
    void fly(std::size_t path) override;
};

}  // namespace ozm
