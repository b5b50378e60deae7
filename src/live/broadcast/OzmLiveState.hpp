#pragma once

#include <array>
#include <memory>
#include <vector>

#include "live/broadcast/LiveControls.hpp"
#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

class OzmHUDRoot;
class OzmLiveBall;
class OzmLiveCamera;
class OzmLivePlayer;

namespace figure {
struct SharedParts;
}
namespace stadium {
class Crowd;
}

/// The root of the broadcast. It builds the stadium, the ball and the cameras below its object, reads the
/// engine's game state once a frame, plays the whistles and the crowd, and switches cameras.
/// While its object is active, the picture fills the screen behind the interface.
class OzmLiveState : public Component {
public:
    explicit OzmLiveState(LiveControls& liveControls);

    LiveControls& controls;
    sGameState m_State;
    ePlayState m_eCurPlayMode = ePlayState::GameOver;
    ePlayState m_eLastPlayMode = ePlayState::GameOver;
    bool m_bEndMatch = false;
    bool m_bHalfTime = false;
    /// The game state has been read since the object was last activated.
    bool m_bEnableState = false;
    /// Goals that the developer's overlay has given the user.
    int iHomeAddvantage = 0;

    Handle<OzmLiveBall> m_Ball;
    /// The parent of the name tags; hidden until the live screen shows it.
    Handle<OzmHUDRoot> m_hudRoot;

    /// With `bDuration`, whether this is the play state; without, whether it began with the last read.
    bool IsValidCurPlayMode(ePlayState eState, bool bDuration) const;

    /// Makes the model of an engine player, 0 to 35. It shows once it has been dressed.
    OzmLivePlayer& addPlayerModel(int iIndex);
    /// The model that now shows an engine player, if any.
    OzmLivePlayer* modelOf(int iIndex) const;
    /// Dresses the crowd in the two sides' colours.
    void setCrowdColors(Color home, Color away);

    void SetCurCamera(eLiveCamMode eMode);
    OzmLiveCamera& GetCurCamera() const;
    void InitCamera();
    void EnableCamera(bool bEnable);
    /// One fixed step of the current camera.
    void UpdateCamera();
    void DisableSound();

    void update() override;
    void onDisable() override;

private:
    void buildStadiums();
    void readState();
    void playSounds();

    std::array<Handle<OzmLiveCamera>, static_cast<std::size_t>(eLiveCamMode::Num)> m_Camera;
    /// The whole stadium, and the flat one that the top camera sees.
    std::array<Handle<SceneObject>, 2> m_trmStadiumRoot;
    Handle<SceneObject> m_trmPlayerAttachRoot;
    Handle<stadium::Crowd> m_crowd;
    std::shared_ptr<const figure::SharedParts> m_figureParts;
    std::vector<Handle<OzmLivePlayer>> m_models;
    bool m_bFirst = true;
    float m_bgmTimer = 0;
};

}  // namespace ozm
