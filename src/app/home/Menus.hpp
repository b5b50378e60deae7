#pragma once

#include <string_view>

#include "server/records/ClubRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// Goes to a screen that has tabs, and opens it on one of them.
void enterOnTab(eOzmPanel screen, int tab);

/// The main menu of the home screen.
class OzmCtrlMenu : public OzmCtrl {
public:
    OzmCtrlMenu();

    void OnClickClubInfo();
    void OnClickSquad();
    void OnClickMatch();
    void OnClickManagement();
    void OnClickClubShotcut(int tab);
    /// Opens the player exchange.
    void OnClickPlayerShotcut();
};

/// The shortcuts to the smaller screens, each with a badge while something waits there.
class OzmCtrlContextMenu : public OzmCtrl {
public:
    OzmCtrlContextMenu();

    void showBadges(const CMyClubAlarm& alarms, bool hasFreePurchase);

private:
    void showBadge(std::string_view button, bool shown);
};

}  // namespace ozm
