#pragma once

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "squad/card/Portrait.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A stage of the ladder, with the face of the captain whom its team is named after.
class OzmCtrlItemMatchArcade : public OzmCtrl {
public:
    void SetArcadeData(const sDataArcade& data, int missionProgress);

private:
    Handle<Portrait> m_sprPhoto = part("sprPhoto");
    Handle<Widget> m_sprShirt = part("sprShirt");
    Handle<Widget> m_sprBG = part("sprBG");
    Handle<SceneObject> m_sprCompl = part("sprCompl");
    Handle<Label> m_lblNumber = part("lblNumber");
    Handle<Label> m_lblGrade = part("lblGrade");
    Handle<Label> m_lblTeamName = part("lblTeamName");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblProgress = part("lblProgress");
    std::vector<Handle<SceneObject>> m_sprProgress = parts("sprProgress");
};

/// A stage's mission, or a bonus for many of them. A bonus has no button: it is paid with the last mission.
class OzmCtrlItemMatchArcadeMission : public OzmCtrl {
public:
    void SetMissionData(int curTab, int missionID, bool bEnable, bool bComplete);

private:
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblReward = part("lblReward");
    Handle<Sprite> m_sprReward = part("sprReward");
    Handle<Button> m_btnReward = part("btnReward");
};

/// "Step 3", or "Event".
std::string arcadeTabName(int tab);

}  // namespace ozm
