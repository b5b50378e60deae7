/*
 * Connects the world ranking to the program: classes for the layouts, the screen and two popups
 * for their managers, and the server's replies for the methods that show them. Opponent replies go
 * to the screen, which starts the match.
 */
#include "competitions/ranking/install.hpp"

#include "competitions/ranking/OzmPanelMatchRanking.hpp"
#include "competitions/ranking/RankingPopups.hpp"
#include "competitions/seasons/OzmCtrlPopupRankPlayer.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installWorldRanking() {
    using Screen = OzmPanelMatchRanking;
    Layouts::current().registerClasses<OzmCtrlLeagueInfo, OzmCtrlLeaugeHistory, OzmCtrlItemLeagueHistory>();
    OzmPanelManager::inst().add<Screen>("competitions/ranking");
    OzmCtrlManager::inst().add<OzmCtrlPopupRewardRanking>("competitions/ranking");
    OzmCtrlManager::inst().add<OzmCtrlPopupWorldRankingResult>("competitions/ranking");

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(LeagueInfo).to(&Screen::SetLeagueInfo);
    replies.onSuccess(LeagueHistory).to(&Screen::OnSetLeagueHistory);
    replies.onSuccess(LeagueRankerList).toShown(&Screen::SetList);
    replies.onSuccess(LeagueMatchTeamSearch).toShown(&Screen::SetOpponentTeam);
    // This popup is shared with the league, and installLeague adds it to the control manager. Here
    // it only gets the world ranking's reply.
    replies.onSuccess(LeaguePlayerRecordList).to(&OzmCtrlPopupRankPlayer::OnSetList);
}

}  // namespace ozm
