#pragma once

#include "platform/scene/Routine.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

class OzmLivePlayer;

/// One goal of the match.
struct OzmScorerSave {
    Handle<OzmLivePlayer> m_goalPlayer;
    /// None without an assist.
    Handle<OzmLivePlayer> m_assistPlayer;
    /// The minute.
    int m_time = 0;
    /// Each player's count in this match, this goal included.
    int m_goalCount = 0;
    int m_assistCount = 0;
};

/// A <goalBanner>: who scored and who assisted.
class OzmCtrlGoalPlayer : public OzmCtrl {
public:
    /// Shows it for a few seconds, in the place of the minimap.
    void SetGoalPlayer(const OzmScorerSave& save);

    void update() override;

    /// A row of the scorer list, which stays.
    bool m_isStataic = false;

private:
    Handle<SceneObject> m_scorer = part("scorer");
    Handle<SceneObject> m_assistRoot = part("assistant");
    float m_displayTime = 0;
};

}  // namespace ozm
