/*
 * Keeps a table of named stages, each a list of build steps, and turns one into a subtree of the
 * scene. Both ways of loading build below a switched-off root and end in show(), which removes old
 * stages and switches the new root on. An undefined name throws std::logic_error.
 */
#include "platform/scene/SceneLoader.hpp"

#include <algorithm>
#include <stdexcept>

namespace ozm {

void SceneLoader::define(std::string name, std::vector<BuildStep> steps) {
    m_stages.push_back({std::move(name), std::move(steps)});
}

void SceneLoader::load(const std::string& name, Mode mode) {
    const std::vector<BuildStep> steps = stage(name).steps;
    SceneObject& root = scene().root().addChild(name, false);
    for (const BuildStep& step : steps) step(root);
    show(name, root, mode);
}

std::shared_ptr<const LoadProgress> SceneLoader::loadAsync(const std::string& name, Mode mode) {
    auto state = std::make_shared<LoadProgress>();
    startRoutine(build(name, mode, state));
    return state;
}

SceneObject* SceneLoader::loaded(const std::string& name) {
    return stage(name).root;
}

SceneLoader::Stage& SceneLoader::stage(const std::string& name) {
    const auto match = std::ranges::find(m_stages, name, &Stage::name);
    if (match == m_stages.end()) throw std::logic_error("no stage is named " + name);
    return *match;
}

Routine SceneLoader::build(std::string name, Mode mode, std::shared_ptr<LoadProgress> state) {
    // Copied, since a define() in a step or between two frames can reallocate m_stages.
    const std::vector<BuildStep> steps = stage(name).steps;
    SceneObject& root = scene().root().addChild(name, false);
    for (std::size_t built = 0; built < steps.size(); ++built) {
        co_await nextFrame();
        steps[built](root);
        // With four steps this reads 0.25 after the first and 1 after the last, a frame before
        // isDone is set.
        state->progress = static_cast<float>(built + 1) / steps.size();
    }
    co_await nextFrame();
    show(name, root, mode);
    *state = {1, true};
}

void SceneLoader::show(const std::string& name, SceneObject& root, Mode mode) {
    for (Stage& other : m_stages) {
        if (other.root && (mode == Mode::Single || other.name == name)) other.root->destroyNow();
    }
    // Set before activation, so that loaded() already returns the new root while its components
    // wake.
    stage(name).root = root;
    root.setActive(true);
}

}  // namespace ozm
