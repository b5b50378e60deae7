/*
 * Picks the name and emblem of either side: the user's come from the club manager, the other
 * side's from the live team's opponent record.
 */
#include "live/screens/SideLooks.hpp"

#include "live/sides/OzmLiveTeam.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

std::string nameOfSide(int side) {
    // The escape wraps both branches, so a markup character in a club name shows as plain text.
    return escapeMarkup(side == kUserSide ? OzmClubManager::inst().GetClubName()
                                          : OzmLiveTeam::inst().m_OpponentTeam.szName);
}

void showEmblemOfSide(OzmCtrlEmblem& emblem, int side) {
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    if (side == kUserSide) {
        emblem.SetEmblem(OzmClubManager::inst().GetTeamEmblem());
    } else if (opponent.eMatchType == eOzmMatchType::AMatch) {
        emblem.SetEmblemOther(eEmblemPart::BG, std::to_string(opponent.iClubID), true);
    } else {
        emblem.SetEmblem(opponent.iEmblem);
    }
}

}  // namespace ozm
