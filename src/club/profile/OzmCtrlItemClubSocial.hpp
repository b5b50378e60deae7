#pragma once

#include <string>

#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// One facility of the club: idle, being upgraded, or waiting to be collected.
class OzmCtrlItemClubSocial : public Component {
public:
    /// `iCool` is the seconds that were left when the club record arrived.
    void SetData(int iLevel, int iCool, int iSuccess);

    /// What a facility of that level brings in, in words.
    static std::string proceedsText(int level);

private:
    Routine StartUpgrade(float endTime);

    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblAddmoney = part("lblAddmoney");
    Handle<SceneObject> m_waiting = part("waiting");
    Handle<Label> m_lblUpgradeWaiting = part("lblUpgradeWaiting");
    Handle<Button> m_btnUpgrade = part("btnUpgrade");
    Handle<Button> m_btnUpgradeComplete = part("btnUpgradeComplete");
};

}  // namespace ozm
