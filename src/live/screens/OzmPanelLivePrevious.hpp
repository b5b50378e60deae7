#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

class OzmCtrlEmblem;
class OzmCtrlField;
class OzmCtrlStatisticSlider;
class OzmCtrlUniform;

/// Both line-ups, between the server's acceptance of a match and its kick-off. There is no way back.
class OzmPanelLivePrevious : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::LivePrevious;

    OzmPanelLivePrevious();

    void OnUpdateCard() override;
    void OnClickStart();
    /// Swaps home and away kits. From then on only the button starts this match.
    void OnClickUniformChange();

private:
    void showSide(int side);
    void showNationalCoach();
    void compareSides();
    void SetUniformSelected();
    void OnClickAutoStop();
    Routine AutoStart();
    Routine StartLive();

    // Each pair is by side.
    std::vector<Handle<OzmCtrlEmblem>> m_ctrlEmblem;
    std::vector<Handle<OzmCtrlUniform>> m_ctrlUniform;
    std::vector<Handle<OzmCtrlUniform>> m_ctrlUniformGK;
    std::vector<Handle<Label>> m_lblTeame = parts("lblTeam");
    std::vector<Handle<Label>> m_lblCondition = parts("lblCondition");
    std::vector<Handle<OzmCtrlField>> m_ctrlField;
    std::vector<Handle<OzmCtrlStatisticSlider>> m_ctrlStatistic;
    Handle<SceneObject> m_objTimerRoot = part("timer");
    Handle<Label> m_lblTimer = part("lblTimer");
    Handle<SceneObject> m_trmAMatchType = part("side1/coach");
    Handle<Label> m_lblCoach = part("side1/lblCoach");
    Handle<Label> m_lblFormation = part("side1/lblFormation");
    Handle<Label> m_lblLeft = part("lblLeft");
    Handle<Label> m_lblRight = part("lblRight");

    /// The user's outfield set, by eUniformSets. The opponent wears the other.
    int curUniform = 0;
};

}  // namespace ozm
