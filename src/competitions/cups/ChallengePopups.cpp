/*
 * Fills three popups of the challenge: the overall ranking, the reward tables of the groups, and
 * the result of a finished season. The ranking opens only when the server's list arrives, and a
 * change of tab goes through the same request and reply. The reward popup marks the club's own
 * group among the tables, and the result popup sets the group's ranks and rewards beside the
 * overall ones.
 */
#include "competitions/cups/ChallengePopups.hpp"

#include "competitions/seasons/SeasonTexts.hpp"
#include "foundation/rules/CupRules.hpp"
#include "platform/base/Enum.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/OzmCtrlItemRankFriend.hpp"
#include "widgets/OzmCtrlItemReward.hpp"

namespace ozm {
namespace {

using namespace CupRules;
using Season = eOzmMSGChallengeNewSeason;

// Gives two lines, the best streak with its rank and the wins with theirs. Group and overall
// results share the counts and differ only in the ranks passed in.
std::string resultText(const CChallengeNewSeason& season, int streakRank, int winRank) {
    return formatText("{0} {1} / {2}\n{3} {4} / {5}", season.integer(Season::SeasonMaxCount),
                      localText("label", "streak"), localText("tour", "finishrank", streakRank),
                      season.integer(Season::SeasonWin), localText("label", "wins"),
                      localText("tour", "finishrank", winRank));
}

std::string rewardText(int group, std::size_t streakBand, std::size_t winBand) {
    const sDataChallengeReward table = OzmDataManager::inst().GetChallengeGroupReward(group);
    // A band past the end of its column earns nothing and shows a dash. With three rewards, bands
    // 0 to 2 have a text and band 3 gives "-". The two columns are checked separately, as their
    // lengths may differ.
    return formatText("{0} / {1}",
                      streakBand < table.szKeyReward1.size() ? table.szKeyReward1[streakBand] : "-",
                      winBand < table.szKeyReward2.size() ? table.szKeyReward2[winBand] : "-");
}

}  // namespace

void listChallengeRankers(OzmCtrlList& list, const CChallengeRankerList& rankers) {
    using enum eOzmMSGChallengeRanker;
    list.DeleteAllItem();
    for (const CChallengeRanker& ranker : rankers) {
        list.add<OzmCtrlItemRankFriend>(ranker.integer(ClubID))
            .SetData({ranker.integer(Rank), ranker.integer(ClubID), ranker.text(ClubName),
                      ranker.text(ClubNation), ranker.integer(ClubLevel), ranker.integer(Emblem),
                      ranker.text(Count)});
    }
}

OzmCtrlPopupRankInfinity::OzmCtrlPopupRankInfinity() {
    on("OnClickTab", &OzmCtrlPopupRankInfinity::OnClickTab);
}

void OzmCtrlPopupRankInfinity::SetPopup() {
    OnClickTab(toInt(RankType::Streak));
}

void OzmCtrlPopupRankInfinity::OnClickTab(int tab) {
    // Kept until the reply, since OnSetList marks this tab when it fills the list.
    m_iCurrentMainTab = tab;
    OzmWebServer::inst().RequestChallengeRankerList(kWholeMap, tab);
}

void OzmCtrlPopupRankInfinity::OnSetList(const CChallengeRankerList& rankers) {
    open();
    m_btnTabs->show(m_iCurrentMainTab);
    listChallengeRankers(*m_ctrlView, rankers);
}

void OzmCtrlPopupRewardInfinity::SetPopup(int joinedGroup) {
    // Stored before the popup opens, because addTitles compares each table with it.
    m_iJoinGroup = joinedGroup;
    openAfresh();
}

std::optional<int> OzmCtrlPopupRewardInfinity::addTitles(OzmCtrlList& titles) {
    const auto& tables = OzmDataManager::inst().m_listChallengeReward.rows();
    // No tables means nothing can be selected, which differs from selecting the first.
    if (tables.empty()) return std::nullopt;

    // The first table stays selected when none matches the club's group, as for a club that has
    // joined no group. The index doubles as the row's key and is what addRewards looks up, so both
    // must use the same order of rows.
    int selected = 0;
    for (int index = 0; index < std::ssize(tables); ++index) {
        const bool isMine = tables[index].iGroup == m_iJoinGroup;
        titles.add<OzmCtrlItemLeagueList>(index).SetData_Challenge(tables[index], isMine);
        if (isMine) selected = index;
    }
    return selected;
}

void OzmCtrlPopupRewardInfinity::addRewards(OzmCtrlList& rewards, int index) {
    const sDataChallengeReward& table = OzmDataManager::inst().m_listChallengeReward.rows().at(index);
    for (int band = 0; band < std::ssize(table.szRankName); ++band)
        rewards.add<OzmCtrlItemReward>(band).SetData_Challenge(table, band);
}

void OzmCtrlPopupInfinityResult::SetPopup(const CChallengeNewSeason& season, int nParam) {
    using enum eOzmMSGChallengeNewSeason;
    // The alarm is updated for any nParam. With a value other than 0 the popup still opens, but
    // its labels are left as they were.
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::ChallengeNewSeason);
    open();
    if (nParam != 0) return;

    const int area = season.integer(SeasonAreaID);
    const int streakRank = season.integer(SeasonMaxCountRank);
    const int winRank = season.integer(SeasonWinRank);
    const int streakTotalRank = season.integer(SeasonMaxCountTotalRank);
    const int winTotalRank = season.integer(SeasonWinTotalRank);
    m_lblSeason->setText(formatText("{0} {1} {2}",
                                    seasonName(season.integer(SeasonYear), season.integer(SeasonRound)),
                                    localText("group", groupRangeOf(area)),
                                    highlighted(localText("panel", toInt(eOzmPanel::MatchChallenge)))));
    m_lblRank->setText(std::to_string(streakTotalRank));
    m_lblResult1->setText(resultText(season, streakRank, winRank));
    m_lblResult2->setText(resultText(season, streakTotalRank, winTotalRank));
    // Ranks and bands must stay paired: ranks within the group go through the group's bands and
    // table, total ranks through the overall bands and kOverallGroup.
    m_lblContent1->setText(rewardText(groupOf(area), OzmGlobal::challengeGroupRewardBand(streakRank),
                                      OzmGlobal::challengeGroupRewardBand(winRank)));
    m_lblContent2->setText(rewardText(kOverallGroup, OzmGlobal::challengeOverallRewardBand(streakTotalRank),
                                      OzmGlobal::challengeOverallRewardBand(winTotalRank)));
}

}  // namespace ozm
