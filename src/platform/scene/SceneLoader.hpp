#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// How far the loading of a stage has come.
struct LoadProgress {
    float progress = 0;
    bool isDone = false;
};

/// Loads the application's stages (the opening, the game, the stadium). Each is a subtree below a root of
/// its name, which stays hidden until all of it is built.
class SceneLoader : public Singleton<SceneLoader> {
public:
    using BuildStep = std::function<void(SceneObject& root)>;
    /// `Single` destroys the stages that were loaded before.
    enum class Mode { Single, Additive };

    /// Stages are numbered in the order of their definition.
    void define(std::string name, std::vector<BuildStep> steps);
    const std::string& nameAt(std::size_t buildIndex) const { return m_stages.at(buildIndex).name; }

    void load(const std::string& name, Mode mode = Mode::Single);
    /// Runs one build step a frame.
    std::shared_ptr<const LoadProgress> loadAsync(const std::string& name, Mode mode = Mode::Single);
    /// The root of a stage that is completely loaded.
    SceneObject* loaded(const std::string& name);

private:
    struct Stage {
        std::string name;
        std::vector<BuildStep> steps;
        Handle<SceneObject> root;
    };

    Stage& stage(const std::string& name);
    Routine build(std::string name, Mode mode, std::shared_ptr<LoadProgress> state);
    void show(const std::string& name, SceneObject& root, Mode mode);

    std::vector<Stage> m_stages;
};

}  // namespace ozm
