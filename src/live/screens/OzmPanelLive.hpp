#pragma once

#include <optional>
#include <vector>

#include "live/screens/OzmCtrlGoalPlayer.hpp"
#include "live/screens/OzmCtrlScore.hpp"
#include "live/screens/StatisticFlash.hpp"
#include "platform/toolkit/widgets/Toggle.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// What lies over the broadcast: the score, banners, statistics and the match's buttons.
class OzmPanelLive : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Live;

    enum class eLiveEffect { Goal, Foul, FirstHalf, SecondHalf, OffSide, PenaltyKick, HalfTime };

    OzmPanelLive();

    void onEnable() override;
    void update() override;
    void onBackKey() override { OnClickGiveup(); }

    /// 0 steps to the next camera; any other value applies the present one.
    void OnClickCamera(int mode);
    void OnClickQuickView();
    void OnClickSquad();
    void OnClickOption();
    void OnExitOption() { m_btnOption->setOn(false); }
    void OnClickGiveup();
    void OnPopupOK(int handle);

    /// The goals of the match that is running, or that ran last.
    std::vector<OzmScorerSave> m_listScorer;

private:
    void applyQuickView();
    void recordGoal(const OzmLiveState& live);
    void PlayAnim(eLiveEffect eType);
    void stopAnim();
    Routine BeginAnimCheck(Handle<SceneObject> effect);
    Routine BeginGameStop();
    void LiveExit(bool bIsGiveup);

    Handle<OzmCtrlScore> m_ctrlScore = part("score");
    /// By eLiveEffect.
    std::vector<Handle<SceneObject>> m_Effects = parts("effect");
    Handle<StatisticFlash> m_trmStatistics = part("statistics");
    Handle<OzmCtrlGoalPlayer> m_ctrlGaolPlayer = part("goal");
    Handle<SceneObject> m_trmMenuRoot = part("menu");
    /// By eLiveCamMode.
    std::vector<Handle<SceneObject>> m_btnCamera = parts("camera");
    Handle<Toggle> m_btnQuickView = part("btnQuickView");
    Handle<Toggle> m_btnSquad = part("btnSquad");
    Handle<Toggle> m_btnOption = part("btnOption");

    bool m_bIsEnableQuickView = false;
    /// The effect that is playing.
    std::optional<eLiveEffect> oldPlayIndex;
};

}  // namespace ozm
