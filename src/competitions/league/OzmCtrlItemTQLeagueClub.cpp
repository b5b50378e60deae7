/*
 * Turns one club's record into a line of the league table. SetData writes the columns directly,
 * then leaves the match against the club to showMatchState and its way up or down to showProspect.
 * Each part is set to on or off anew, so a line can be filled again with another club.
 */
#include "competitions/league/OzmCtrlItemTQLeagueClub.hpp"

#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {
namespace {

std::string stateText(LeagueMatchState state) {
    const auto outcome = [](std::string_view key, std::string_view color) {
        // The colour is the second argument but stands first in the text: a win becomes [f13d3d],
        // the word for it, and the closing [-].
        return formatText("[{1}]{0}[-]", localText("label", key), color);
    };
    switch (state) {
        case LeagueMatchState::Open: return localText("label", "challenge");
        case LeagueMatchState::Won: return outcome("Win", "f13d3d");
        case LeagueMatchState::Drawn: return outcome("Draw", "b7b7b7");
        case LeagueMatchState::Lost: return outcome("Lose", "00c0ff");
        default: return "";
    }
}

}  // namespace

void OzmCtrlItemTQLeagueClub::SetData(int nLeagueID, int nGroupID, const CLumenLeagueClub& club) {
    using enum eOzmMSGLumenLeagueClub;
    m_ctrlEmblem->SetEmblem(club.integer(Emblem));
    m_lblRank->setText(club.integer(Rank) == kUnranked ? "-" : club.text(Rank));
    m_lblClubName->setText(club.text(ClubName));
    m_lblLevel->setText(levelText(club.integer(ClubLevel)));
    m_lblNation->setText(nameOfCountry(OzmGlobal::ParseClubNation(club.text(ClubNation))));
    m_lblWin->setText(club.text(Win));
    m_lblDraw->setText(club.text(Draw));
    m_lblLose->setText(club.text(Lose));
    m_lblGoals->setText(club.text(Goals));
    m_lblLost->setText(club.text(Conceded));
    // The score is worked out from the three results and is not read from the record.
    m_lblScore->setText(
        std::to_string(leagueScore(club.integer(Win), club.integer(Draw), club.integer(Lose))));
    // Marks the player's own club. The mark is hidden through its alpha, not by switching the
    // object off.
    m_sprCheckMark->setAlpha(club.integer(ClubID) == OzmClubManager::inst().GetMyClubID() ? 1 : 0);
    showMatchState(static_cast<LeagueMatchState>(club.integer(MatchState)));
    showProspect(nLeagueID, nGroupID, club.integer(Rank));
}

void OzmCtrlItemTQLeagueClub::showMatchState(LeagueMatchState state) {
    m_lblMatchState->setText(stateText(state));
    m_lblMatchState->setStyle(state == LeagueMatchState::Open ? "openFixture" : "name");
    // The button can be used only while the match is open, so a fixture that has been played
    // cannot be started from here.
    m_btnMatch->setActive(state == LeagueMatchState::Open);
    m_sprWin->setActive(state == LeagueMatchState::Won);
}

void OzmCtrlItemTQLeagueClub::showProspect(int league, int group, int rank) {
    const int move = OzmGlobal::GetLumenLeagueState(league, group, rank);
    // Trophies take the place of the arrows for the top ranks of the master league: rank 2 there
    // shows the second trophy and no arrow, given at least two trophies. In other leagues a move
    // of 1, 0 or -1 picks the first, second or third arrow.
    const bool hasTrophy = league == kMasterLeague && rank <= std::ssize(m_trmTropy);
    for (int place = 1; const Handle<SceneObject>& trophy : m_trmTropy)
        trophy->setActive(place++ == rank && hasTrophy);
    for (int way = 1; const Handle<SceneObject>& arrow : m_trmArraw)
        arrow->setActive(way-- == move && !hasTrophy);
}

}  // namespace ozm
