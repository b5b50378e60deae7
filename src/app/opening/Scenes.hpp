#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

inline constexpr const char* kGameScene = "SceneGame";

/// Sends the application back to the opening when a later scene is started by itself.
class OzmScenePartialRun : public Component {
public:
    void awake() override;
};

/// Defines the chain of scenes (opening, loading page, game) and starts it, at its head or at its end.
void startScenes(bool skipsOpening);

}  // namespace ozm
