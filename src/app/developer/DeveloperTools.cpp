/*
 * Refreshes a status overlay each frame and runs a shortcut when its function key goes down.
 * install puts the layout into the scene, and from then on update does the work. The shortcuts
 * have no state of their own: they change the game's shared managers directly, and F10 relies on
 * the opponent that F9 left in the live team.
 */
#include "app/developer/DeveloperTools.hpp"

#include <fmt/chrono.h>

#include <utility>

#include "foundation/tables/TableSource.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "platform/base/Utils.hpp"
#include "platform/scene/Input.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kTestOpponent = 1;

void log(std::string_view line) {
    Utils::Log("Developer", line);
}

void skipTutorial() {
    OzmTutorialManager::inst().Skip();
    log("Func F1 : Skip Tutorial");
}

void resetTutorial() {
    OzmDataManager::inst().StageClear.fill(0);
    log("Func F2 : Tutorial Init");
}

void reloadLooks() {
    log("Func F3 : Reload Uniform & Emblem List");
    OzmDataManager::inst().readEmblemsAndUniforms(TableSource());
}

void nextLanguage() {
    // The remainder wraps round after the last language: with a Num of 4, language 3 gives (3 + 1)
    // % 4 = 0.
    const int next = (toInt(OzmDataManager::GetCurrentLang()) + 1) % toInt(eDataString::Num);
    OzmDataManager::SetCurrentLang(static_cast<eDataString>(next));
    log(formatText("Change Language : {0}", m_strLangList.at(next).code));
}

void reloadTexts() {
    OzmDataManager::inst().readStrings(TableSource());
    // Sets the language that is already current, and after the read, so that the setter runs with
    // the new strings in place.
    OzmDataManager::SetCurrentLang(OzmDataManager::GetCurrentLang());
    OzmCtrlManager::ActiveMessage("Reload String!!");
}

void toggleDevelopMode() {
    bool& isOn = OzmDataManager::inst().Build_IsDevelopMode;
    isOn = !isOn;
    log(formatText("DebugMode : {0}", isOn ? "ON" : "OFF"));
}

void startTestMatch() {
    OzmDataManager::inst().bIsRewardDebug = true;
    OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    opponent.eMatchType = eOzmMatchType::AMatch;
    opponent.iClubID = kTestOpponent;
    OzmWebServer::inst().RequestMatchStart(eOzmMatchType::AMatch, kTestOpponent);
}

void winTestMatch() {
    // Read back from the live team, so without F9 first this reports on whichever club was stored
    // there last.
    const int opponent = OzmLiveTeam::inst().m_OpponentTeam.iClubID;
    OzmWebServer::inst().RequestMatchResult(eOzmMatchType::AMatch, opponent, 1, 0);
}

void showRewards() {
    OzmPanelManager::SetCurPanel(eOzmPanel::LiveReward);
}

/// Not by way of an Escape key, which would only leave a text field that has the focus.
void goBack() {
    OzmPanelManager::inst().handleBackKey();
}

/// Of these, only the first that is pressed acts in a frame.
constexpr std::pair<Key, void (*)()> kShortcuts[] = {
    {Key::F2, resetTutorial}, {Key::F3, reloadLooks},       {Key::F4, nextLanguage},
    {Key::F5, reloadTexts},   {Key::F6, toggleDevelopMode}, {Key::F9, startTestMatch},
    {Key::F10, winTestMatch}, {Key::F11, showRewards},      {Key::F12, goBack},
};

}  // namespace

void DeveloperTools::install(Scene& scene) {
    Layouts::current().registerClasses<DeveloperTools>();
    Layouts::current().instantiate("app/DeveloperTools", scene.root());
}

void DeveloperTools::update() {
    // The overlay comes before the keys, so a mode toggled with F6 shows from the next frame on.
    drawOverlay();
    const Input& input = scene().input();
    // F1 is kept out of the table and does not return, so a key from the table can still act in
    // the same frame.
    if (input.keyWentDown(Key::F1)) skipTutorial();
    for (const auto& [key, action] : kShortcuts) {
        if (input.keyWentDown(key)) return action();
    }
}

void DeveloperTools::drawOverlay() {
    const OzmDataManager& data = OzmDataManager::inst();
    m_developMode->setActive(data.Build_IsDevelopMode);
    m_lblCondition->setText(std::to_string(OzmClubManager::inst().GetClubConditionPoint()));
    m_lblTutorial->setText(OzmTutorialManager::inst().lastStepLine());

    m_testServer->setActive(!data.Build_IsLiveServer);
    m_lblTime->setText(fmt::format("{:%H:%M:%S}", fmt::localtime(scene().clock().wallTime())));
}

}  // namespace ozm
