#pragma once

// The two pages of the result popup.

#include <span>
#include <vector>

#include "foundation/files/SavedMatch.hpp"
#include "live/screens/OzmCtrlStatisticSlider.hpp"
#include "server/records/ClubRecords.hpp"
#include "squad/pitch/OzmCtrlField.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// The score and ten statistics.
class ResultScorePage : public Component {
public:
    void show(const sSavedMatch& match);

private:
    Handle<SceneObject> m_sprWinner = part("sprWinner");
    Handle<Label> m_lblOutcome = part("lblOutcome");
    std::vector<Handle<Label>> m_lblScore = parts("lblScore");
    std::vector<Handle<OzmCtrlEmblem>> m_ctrlEmblem = parts("emblem");
    std::vector<Handle<Label>> m_lblTeamName = parts("lblTeam");
    std::vector<Handle<OzmCtrlStatisticSlider>> m_resulBar = parts("statistic");
};

/// The experience of the club and of each player.
class ResultExpPage : public Component {
public:
    /// Compares the record with the club copy.
    void showClub(const CClubInfo& after, int gain);
    /// A card that is missing from `after` has gained nothing.
    void showPlayers(std::span<const CPlayer> before, const CPlayerList& after, int gain);

private:
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblClubLevel = part("lblClubLevel");
    Handle<SceneObject> m_ctrlSliderClub = part("club");
    Handle<OzmCtrlField> m_ctrlField = part("players");
    std::vector<Handle<SceneObject>> m_players = parts("player");
    Handle<SceneObject> m_emptyNote = part("emptyNote");
};

}  // namespace ozm
