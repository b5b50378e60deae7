/*
 * Ties the home screen's buttons to the screens they lead to. Each button sends a message by name;
 * the main menu answers with a method of its own, as some of its entries also send requests or
 * open a popup, while the context menu needs just the table of names and screens.
 */
#include "app/home/Menus.hpp"

#include <utility>

#include "server/OzmWebServer.hpp"
#include "ui/OzmPanelManager.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

constexpr int kClubVisitedMission = 5000;
constexpr int kSquadVisitedMission = 5006;

constexpr std::pair<std::string_view, eOzmPanel> kShortcuts[] = {
    {"OnClickShop", eOzmPanel::Shop},
    {"OnClickMail", eOzmPanel::Mail},
    {"OnClickCabinet", eOzmPanel::Cabinet},
    {"OnClickMission", eOzmPanel::Mission},
    {"OnClickFriend", eOzmPanel::Friend},
    {"OnClickOption", eOzmPanel::Option},
    {"OnClickAssosiation", eOzmPanel::Assosiation},
};

}  // namespace

void enterOnTab(eOzmPanel screen, int tab) {
    // If there is no panel for the screen, nothing happens and the current one stays.
    if (OzmPanel* panel = OzmPanelManager::GetPanel(screen)) panel->SetGuideEnter(tab);
}

OzmCtrlMenu::OzmCtrlMenu() {
    on("OnClickClubInfo", &OzmCtrlMenu::OnClickClubInfo);
    on("OnClickSquad", &OzmCtrlMenu::OnClickSquad);
    on("OnClickMatch", &OzmCtrlMenu::OnClickMatch);
    on("OnClickManagement", &OzmCtrlMenu::OnClickManagement);
    on("OnClickClubShotcut", &OzmCtrlMenu::OnClickClubShotcut);
    on("OnClickPlayerShotcut", &OzmCtrlMenu::OnClickPlayerShotcut);
}

void OzmCtrlMenu::OnClickClubInfo() {
    OzmWebServer::inst().RequestMyClubInfo();
    OnClickClubShotcut(0);
    OzmWebServer::inst().RequestMissionTutorialClear(kClubVisitedMission);
}

void OzmCtrlMenu::OnClickSquad() {
    OzmPanelManager::SetCurPanel(eOzmPanel::Squad);
    OzmWebServer::inst().RequestMissionTutorialClear(kSquadVisitedMission);
}

void OzmCtrlMenu::OnClickMatch() {
    OzmPanelManager::SetCurPanel(eOzmPanel::Match);
}

void OzmCtrlMenu::OnClickManagement() {
    OzmPanelManager::SetCurPanel(eOzmPanel::Player);
}

void OzmCtrlMenu::OnClickClubShotcut(int tab) {
    enterOnTab(eOzmPanel::ClubManage, tab);
}

void OzmCtrlMenu::OnClickPlayerShotcut() {
    // The player screen comes first, and the exchange then opens on top of it.
    OnClickManagement();
    openPopup(eCtrl::PopupExchange);
}

OzmCtrlContextMenu::OzmCtrlContextMenu() {
    for (const auto& [message, screen] : kShortcuts) {
        // Copies the screen into the handler, which runs long after this loop has ended.
        on(message, [screen = screen](const MessageValue&) { OzmPanelManager::SetCurPanel(screen); });
    }
}

void OzmCtrlContextMenu::showBadges(const CMyClubAlarm& alarms, bool hasFreePurchase) {
    using enum eOzmMSGMyClubAlarm;
    // Just the value 1 raises a badge; any other number hides it.
    const auto isRaised = [&](eOzmMSGMyClubAlarm alarm) { return alarms.integer(alarm) == 1; };
    // Mail and memos share one button, so either is enough.
    showBadge("btnMail", isRaised(Mail) || isRaised(Memo));
    showBadge("btnCabinet", isRaised(Cabinet));
    showBadge("btnFriend", isRaised(Friend));
    showBadge("btnMission", isRaised(Mission));
    showBadge("btnShop", hasFreePurchase);
}

void OzmCtrlContextMenu::showBadge(std::string_view button, bool shown) {
    // For btnMail this is the part btnMail/sprNewAlarm, so every button named above needs a child
    // of that name.
    part(std::string(button) + "/sprNewAlarm").as<SceneObject>().setActive(shown);
}

}  // namespace ozm
