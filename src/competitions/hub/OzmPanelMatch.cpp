#include "competitions/hub/OzmPanelMatch.hpp"

#include <array>

#include "platform/toolkit/NamedTween.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using Mode = OzmPanelMatch::eMatchIndex;

constexpr std::array kScreens{eOzmPanel::MatchArcade,      eOzmPanel::MatchAMatch,
                              eOzmPanel::MatchWorldRaking, eOzmPanel::MatchLumenLeague,
                              eOzmPanel::MatchTournament,  eOzmPanel::MatchChallenge};
constexpr int kWorldRankingLevel = 5;
constexpr int kNotPlacedMessage = 64;

bool isLocked(Mode mode) {
    const OzmClubManager& club = OzmClubManager::inst();
    return (mode == Mode::World && club.GetClubLevel() < kWorldRankingLevel) ||
           (mode == Mode::Lumen && club.IsLumenLeagueNotYet());
}

bool isBetweenSeasons(Mode mode) {
    const OzmClubManager& club = OzmClubManager::inst();
    return (mode == Mode::World && club.IsWorldRankingLock()) ||
           (mode == Mode::Lumen && club.IsLumenLeagueLock()) ||
           (mode == Mode::Challenge && club.IsChallengeLock());
}

}  // namespace

void OzmPanelMatch::setEvents(const CEventMatchCool& events) {
    arcadeCool = events.integer(eOzmMSGEventMatchCool::ArcadeEvent);
    amatchCool = events.integer(eOzmMSGEventMatchCool::ATeamEvent);
    reserveUpdatePanel();
}

void OzmPanelMatch::OnUpdatePanel() {
    for (int index = 0; SceneObject * button : m_matchBtn) {
        const auto mode = static_cast<Mode>(index++);
        button->find("sprLock")->setActive(isLocked(mode));
        button->find("sprGuidLine")->setActive(mode == curSelected);
        button->find("newSeason")->setActive(isBetweenSeasons(mode));
    }
    m_lblContent->setText(localText("match", formatText("desc{0}", toInt(curSelected) + 1)));
    m_trmEventArcadeEmblem->setActive(arcadeCool != 0);
    m_trmEventAMatchEmblem->setActive(amatchCool != 0);
}

void OzmPanelMatch::OnClickSelectMatch(eMatchIndex index) {
    if (index == curSelected) {
        enter(index);
    } else {
        curSelected = index;
        playTween(m_lblContent->object(), "appear");
    }
    OnUpdatePanel();
}

void OzmPanelMatch::enter(eMatchIndex index) {
    if (isLocked(index)) {
        return index == Mode::World ? toast("limitLv", kWorldRankingLevel) : toast(kNotPlacedMessage);
    }
    if (!isBetweenSeasons(index)) OzmPanelManager::SetCurPanel(kScreens.at(toInt(index)));
}

}  // namespace ozm
