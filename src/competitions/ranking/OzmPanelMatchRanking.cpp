/*
 * Runs the world ranking screen, from the first requests to the start of a match. Opening it asks
 * for the season's state and the match history; the season's reply fills the chart, settles which
 * button shows and then asks for the ranking list. The chosen sort goes out with that request and
 * also decides how the reply is arranged. A found opponent is handed to the live match.
 */
#include "competitions/ranking/OzmPanelMatchRanking.hpp"

#include <algorithm>

#include "competitions/hub/KickOff.hpp"
#include "competitions/hub/OzmPopupFindOpponent.hpp"
#include "competitions/ranking/RankingPopups.hpp"
#include "competitions/seasons/OzmCtrlPopupRankPlayer.hpp"
#include "competitions/seasons/SeasonTexts.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemRankFriend.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGWorldRankingRanker;
using Rankers = std::vector<CWorldRankingRanker>;

constexpr int kFirstRankingMatchMission = 5016;
constexpr int kPointsOfAchievement = 2000;

bool hasPlayed(const CWorldRankingRanker& ranker) {
    return ranker.integer(Column::Win) > 0 || ranker.integer(Column::Draw) > 0 ||
           ranker.integer(Column::Lose) > 0;
}

/// Those who have played, unless they have no points, and after them the others as they came.
Rankers byPoints(Rankers rankers) {
    // Only clubs that have played can be dropped here. One without a match stays, whatever its
    // points.
    std::erase_if(rankers,
                  [](const auto& ranker) { return hasPlayed(ranker) && ranker.integer(Column::Point) <= 0; });
    // Clubs without a match count as 0, and after the removal above the others have at least 1, so
    // the unplayed ones come last. Played 900, unplayed 1200 and played 1000 become 1000, 900,
    // 1200. The stable sort keeps the server's order among equals.
    std::ranges::stable_sort(rankers, std::greater(), [](const auto& ranker) {
        return hasPlayed(ranker) ? ranker.integer(Column::Point) : 0;
    });
    return rankers;
}

/// The server ends the list with the own club, even when that is among the leaders.
Rankers withOwnClubOnce(Rankers rankers) {
    const auto isMine = [](const CWorldRankingRanker& ranker) {
        return ranker.integer(Column::ClubID) == OzmClubManager::inst().GetMyClubID();
    };
    // The search leaves out the last entry, which is the own club itself. Only a second one
    // further up makes that last entry superfluous. The test for an empty list must come first,
    // since `end() - 1` needs an element.
    if (!rankers.empty() && std::any_of(rankers.begin(), rankers.end() - 1, isMine)) rankers.pop_back();
    return rankers;
}

}  // namespace

OzmPanelMatchRanking::OzmPanelMatchRanking() {
    on("OnClickRankingSort", &OzmPanelMatchRanking::OnClickRankingSort);
    on("OnClickLeagueJoin", &OzmPanelMatchRanking::OnClickLeagueJoin);
    on("OnClickStart", &OzmPanelMatchRanking::OnClickStart);
    on("OnClickReward", &OzmPanelMatchRanking::OnClickReward);
    on("OnClickPlayerRank", &OzmPanelMatchRanking::OnClickPlayerRank);
}

void OzmPanelMatchRanking::onEnable() {
    OzmPanel::onEnable();
    OzmWebServer::inst().RequestLeagueInfo();
    OzmWebServer::inst().RequestLeagueHistory();
    // Neither button is offered until SetLeagueInfo knows whether the club has joined.
    m_btnStart->setActive(false);
    m_btnJoin->setActive(false);
}

void OzmPanelMatchRanking::OnUpdatePanel() {
    const int points = OzmClubManager::inst().GetWorldRankingPoint();
    m_lblLeagePoint->setText(OzmGlobal::MakeNumFormat(points) + "P");
    // Tested on each update, so the achievement is reported again as long as the points stay at
    // 2000 or more.
    if (points >= kPointsOfAchievement)
        OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement4);
}

void OzmPanelMatchRanking::SetLeagueInfo(const CWorldRankingInfo& info, const CWorldRankingDailyList& days) {
    using enum eOzmMSGWorldRankingInfo;
    // Never below 0, even if the server counts more matches than a day allows.
    const int matchesLeft = std::max(kRankingMatchesADay - info.integer(DailyMatchCount), 0);
    const bool hasJoined = info.integer(Join) == 1;

    m_lblTitle->setText(seasonName(info.integer(Year), info.integer(Round)));
    m_lblLeageCount->setText(formatText("[{0}]{1}[-]", matchesLeft > 0 ? "FFA800" : "FF3300", matchesLeft));
    m_ctrlLeague->SetData(days);
    m_btnStart->setActive(hasJoined);
    // A club that has joined but used up its matches still sees the button, only disabled.
    m_btnStart->setEnabled(matchesLeft > 0);
    m_btnJoin->setActive(!hasJoined);
    // The list follows the season's reply rather than the opening, and uses the sort chosen last.
    OzmWebServer::inst().RequestWorldRankingRankerList(toInt(m_sortPos));
}

void OzmPanelMatchRanking::SetList(const CWorldRankingRankerList& rankers) {
    const Rankers received(rankers.begin(), rankers.end());
    m_ctrlView->DeleteAllItem();
    // Both helpers return a new vector, which lives until the loop ends; `received` stays
    // unchanged.
    for (const CWorldRankingRanker& ranker :
         m_sortPos == RankerType::Leaders ? withOwnClubOnce(received) : byPoints(received)) {
        addRow(ranker);
    }
}

void OzmPanelMatchRanking::addRow(const CWorldRankingRanker& ranker) {
    using enum eOzmMSGWorldRankingRanker;
    // The club's id is also the row's id in the list.
    auto& row = m_ctrlView->add<OzmCtrlItemRankFriend>(ranker.integer(ClubID));
    row.SetData({.rank = ranker.integer(PrevRank),
                 .id = ranker.integer(ClubID),
                 .name = ranker.text(ClubName),
                 .nation = ranker.text(ClubNation),
                 .level = ranker.integer(ClubLevel),
                 .emblem = ranker.integer(Emblem),
                 .score = OzmGlobal::MakeNumFormat(ranker.integer(Point)) + "P"});
    row.setGoals(ranker.integer(Goals), ranker.integer(Conceded));
}

void OzmPanelMatchRanking::OnClickRankingSort(int index) {
    if (index == toInt(m_sortPos)) return;
    // Stored before the request, because SetList arranges the reply by it. The index must match
    // the values of RankerType, as it is both cast and sent.
    m_sortPos = static_cast<RankerType>(index);
    OzmWebServer::inst().RequestWorldRankingRankerList(index);
}

void OzmPanelMatchRanking::OnClickLeagueJoin() {
    OzmWebServer::inst().RequestLeagueJoin();
}

void OzmPanelMatchRanking::OnClickStart() {
    // The search and the mission's report are in the callback, so neither happens unless
    // KickOff::ask runs it.
    KickOff::ask({eOzmMatchPointDecrement::WorldRanking, eOzmMatchConditionDecrement::WorldRanking}, [] {
        OzmCtrlManager::GetCtrl<OzmPopupFindOpponent>().StartFindGame(eOzmMatchType::WorldRanking, 0);
        OzmWebServer::inst().RequestMissionTutorialClear(kFirstRankingMatchMission);
    });
}

void OzmPanelMatchRanking::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                           const CPlayerList& players) {
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::WorldRanking, stats, club, players);
}

void OzmPanelMatchRanking::OnClickReward() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRewardRanking>().SetPopup();
}

void OzmPanelMatchRanking::OnClickPlayerRank() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRankPlayer>().SetPopup(eOzmMatchType::WorldRanking);
}

}  // namespace ozm
