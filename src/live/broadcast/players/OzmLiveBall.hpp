#pragma once

#include "foundation/rules/Enums.hpp"
#include "live/broadcast/OzmLiveObject.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

class OzmLivePlayer;

/// The ball of the broadcast: where the engine says it is, or in the hands of the player who holds it.
class OzmLiveBall : public OzmLiveObject {
public:
    explicit OzmLiveBall(OzmLiveState& state);

    sBallData m_pData;

    /// One fixed step: reads the engine's ball and places the model.
    void UpdateBall();
    /// Lets a player hold the ball, or with null lets it go.
    void SetForcePosition(OzmLivePlayer* player);
    OzmLivePlayer* holder() const;
    Vec3 GetPosition() const { return object().position; }
    void SetView(eLiveCamMode eCamMode);

    void onEnable() override;

private:
    Handle<SceneObject> m_model3D = object().addChild("Model_3D");
    Handle<SceneObject> m_model2D = object().addChild("Model_2D", false);
    /// Marks the engine's own position for the developer.
    Handle<SceneObject> m_kModel_Debug = object().addChild("Model_Debug", false);
    Handle<OzmLivePlayer> m_ballHasPlayer;
    Vec3 m_BallVal{};
};

}  // namespace ozm
