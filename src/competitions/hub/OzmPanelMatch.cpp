/*
 * Draws the competition buttons of the hub and decides whether a tap selects, enters or is
 * refused. A button's index, its eMatchIndex value and its place in kScreens are the same number,
 * so the three must keep one order. Drawing and entering both ask levelThatOpens and
 * isBetweenSeasons, so the marks on a button agree with what a tap does.
 */
#include "competitions/hub/OzmPanelMatch.hpp"

#include <array>
#include <optional>

#include "platform/toolkit/NamedTween.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using Mode = OzmPanelMatch::eMatchIndex;

constexpr std::array kScreens{eOzmPanel::MatchArcade,      eOzmPanel::MatchAMatch,
                              eOzmPanel::MatchWorldRaking, eOzmPanel::MatchLumenLeague,
                              eOzmPanel::MatchTournament,  eOzmPanel::MatchChallenge};
constexpr int kNotPlacedMessage = 64;

/// The club level that would open a mode, while the club is below it.
std::optional<int> levelThatOpens(Mode mode) {
    // With a limit of 10, level 9 gives 10 and level 10 gives nothing. Modes without a limit need
    // level 0 and so stay open, as does the Lumen league once the club has been placed.
    const OzmClubManager& club = OzmClubManager::inst();
    // A club that has not been placed yet is placed by the league's first request once it has the level.
    const int needed = mode == Mode::World                                 ? OzmGlobal::limitLvWorldRanking
                       : mode == Mode::Lumen && club.IsLumenLeagueNotYet() ? OzmGlobal::limitLvLumenLeague
                                                                           : 0;
    return club.GetClubLevel() < needed ? std::optional(needed) : std::nullopt;
}

bool isLocked(Mode mode) {
    return levelThatOpens(mode).has_value();
}

bool isBetweenSeasons(Mode mode) {
    const OzmClubManager& club = OzmClubManager::inst();
    return (mode == Mode::World && club.IsWorldRankingLock()) ||
           (mode == Mode::Lumen && club.IsLumenLeagueLock()) ||
           (mode == Mode::Challenge && club.IsChallengeLock());
}

}  // namespace

void OzmPanelMatch::setEvents(const CEventMatchCool& events) {
    // The values are only kept here; OnUpdatePanel turns them into the marks on the first two
    // buttons.
    arcadeCool = events.integer(eOzmMSGEventMatchCool::ArcadeEvent);
    amatchCool = events.integer(eOzmMSGEventMatchCool::ATeamEvent);
    reserveUpdatePanel();
}

void OzmPanelMatch::OnUpdatePanel() {
    for (int index = 0; SceneObject * button : m_matchBtn) {
        const auto mode = static_cast<Mode>(index++);
        button->find("sprLock")->setActive(isLocked(mode));
        button->find("sprGuidLine")->setActive(mode == curSelected);
        const std::optional<int> level = levelThatOpens(mode);
        Part(*button, "sprGuidLine/lblEnter")
            .as<Label>()
            .setText(level ? localText("match", "opensAt", *level) : localText("match", "enter"));
        Part(*button, "sprGuidLine/sprEnter")
            .as<Sprite>()
            .setSprite(level ? "icon/lock" : "icon/chevron_right");
        button->find("newSeason")->setActive(isBetweenSeasons(mode));
    }
    // The descriptions count from 1: Arcade, which is 0, reads desc1, and None, which is -1, reads
    // desc0 before the first choice.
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
    // The level is tested before the season. Only World and Lumen can be locked, so the second
    // message is for a Lumen league club that has not been placed. A mode between seasons opens
    // nothing and gives no message, as its button already carries the newSeason mark.
    if (isLocked(index)) {
        return index == Mode::World ? toast("limitLv", OzmGlobal::limitLvWorldRanking)
                                    : toast(kNotPlacedMessage);
    }
    if (!isBetweenSeasons(index)) OzmPanelManager::SetCurPanel(kScreens.at(toInt(index)));
}

}  // namespace ozm
