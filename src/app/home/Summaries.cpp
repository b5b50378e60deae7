/*
 * Turns the server's home records into the texts and switches of the four summaries. The free
 * functions build strings with their colours in square brackets, and the SetData methods put these
 * into labels. The three season summaries share showStanding for the rank and the way in, then
 * pass the record's Off flag to OzmClubManager, so showing a record also changes state outside the
 * screen. The tournament summary writes only to its own labels.
 */
#include "app/home/Summaries.hpp"

#include <algorithm>

#include "foundation/OzmGlobal.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kLeagueMatches = 8;
constexpr int kRankingMatches = 15;
/// What a previous value of 0 stands for.
constexpr int kStartingPoints = 1000;
// Used for a previous rank of 0, so that a first rank better than this counts as a climb.
constexpr int kUnranked = 100000;
/// `Round` counts the clubs that are still in.
constexpr int kClubsInFinal = 2;

enum class TournamentPhase { NotYet, Entries, Playing, Finished };

std::string_view arrow(bool hasFallen) {
    return hasFallen ? "[00c0ff]▼[-]" : "[f13d3d]▲[-]";
}

// With 3 of 8 matches played this gives 5/8. More played than allowed gives 0 left, never a
// negative number.
std::string matchesLeft(int played, int allowed) {
    return formatText("[FFA800]{0}[-]/{1}", std::max(0, allowed - played), allowed);
}

// A larger number is a worse place: going from 5 to 8 gets the falling arrow, from 8 to 5 the
// rising one. An unchanged rank gets the rising one too.
std::string rankWithTrend(int rank, int previous) {
    return formatText("{0}{1}", arrow(rank > (previous != 0 ? previous : kUnranked)), rank);
}

std::string stateOf(const CHomeTournamentInfo& info, int number) {
    using enum eOzmMSGHomeTournamentInfo;
    const bool hasJoined = info.integer(Join) == 1;
    const int rank = info.integer(Rank);
    switch (info.as<TournamentPhase>(Open)) {
        case TournamentPhase::NotYet: return localText("label", formatText("tourTime{0}", number));
        case TournamentPhase::Entries: return localText("tour", hasJoined ? "register2" : "register0");
        case TournamentPhase::Playing:
            // A joined club that has a rank while the tournament is still being played is out of
            // it, so the rank takes the place of the round.
            if (hasJoined && rank != 0) return localText("tour", "eliminatedrank", rank);
            // With 8 clubs left the text is round0, with 2 it is round1.
            return localText("tour", info.integer(Round) > kClubsInFinal ? "round0" : "round1",
                             info.integer(Round));
        case TournamentPhase::Finished: return localText("tour", hasJoined ? "finishrank" : "finish", rank);
    }
    // Reached only when Open holds a value that is none of the four phases.
    return localText("tour", "register1");
}

std::string winnerOf(const CHomeTournamentInfo& info) {
    using enum eOzmMSGHomeTournamentInfo;
    const auto phase = info.as<TournamentPhase>(Open);
    const bool isAtRest = phase == TournamentPhase::NotYet || phase == TournamentPhase::Finished;
    // During entries and play the result stays empty, and SetData then switches the label off.
    if (!isAtRest || info.text(WinnerClubName).empty()) return {};
    // Square brackets in a club name could otherwise be read as markup.
    return formatText("{0} [ffc600]{1}[-]", localText("label", "winner"),
                      escapeMarkup(info.text(WinnerClubName)));
}

}  // namespace

void SeasonSummary::showStanding(int rank, bool isOff) {
    m_lblRank->setText(rank != 0 ? std::to_string(rank) : "-");
    m_newSeason->setActive(isOff);
    m_btnShotcut->setActive(!isOff);
}

void OzmCtrlDisplayTQLeagueInfo::SetData(const CHomeLumenLeagueInfo& info) {
    using enum eOzmMSGHomeLumenLeagueInfo;
    const std::string results =
        localText("league", "result", info.integer(Win), info.integer(Draw), info.integer(Lose));
    m_lblTitle->setText(localText("leaguename", info.integer(LeagueID)));
    m_lblMatchCount->setText(
        formatText("{0} ({1})", matchesLeft(info.integer(MatchCount), kLeagueMatches), results));
    showStanding(info.integer(Rank), info.integer(Off) != 0);

    OzmClubManager::inst().SetLumenLeagueLock(info.integer(Off) != 0);
    OzmClubManager::inst().SetLumenLeagueNotYet(info.integer(LeagueID) == 0);
}

void OzmCtrlDisplayWorldRankingInfo::SetData(const CHomeWorldRankingInfo& info) {
    using enum eOzmMSGHomeWorldRankingInfo;
    const int points = info.integer(Point);
    // 1250 points with a PrevPoint of 0 are a rise of 250; 1180 after 1200 are a fall of 20.
    const int change = points - (info.integer(PrevPoint) != 0 ? info.integer(PrevPoint) : kStartingPoints);
    m_lblPoint->setText(formatText("[00a2ff]{0}P[-] ({1}{2}P)", OzmGlobal::MakeNumFormat(points),
                                   arrow(change < 0), OzmGlobal::MakeNumFormat(change)));
    m_lblMatchCount->setText(matchesLeft(info.integer(MatchCount), kRankingMatches));
    showStanding(info.integer(Rank), info.integer(Off) != 0);

    OzmClubManager::inst().SetWorldRankingLock(info.integer(Off) != 0);
}

void OzmCtrlDisplayInfinityInfo::SetData(const CHomeChallengeInfo& info) {
    using enum eOzmMSGHomeChallengeInfo;
    m_lblRecord->setText(
        formatText("[FFA800]{0}[-]/[00a2ff]{1}[-]", info.integer(CurCount), info.integer(MaxCount)));
    m_lblRanking->setText(formatText("{0}/{1} ", rankWithTrend(info.integer(Rank), info.integer(PrevRank)),
                                     rankWithTrend(info.integer(TotalRank), info.integer(PrevTotalRank))));
    showStanding(info.integer(TotalRank), info.integer(Off) != 0);

    OzmClubManager::inst().SetChallengeLock(info.integer(Off) != 0);
}

void OzmCtrlDisplayTournamentInfo::SetData(const CHomeTournamentInfoList& tournaments) {
    // The labels set the length of the loop, not the list: a short list leaves dashes, and
    // tournaments beyond the labels are not shown. Both label lists are read with the same index,
    // so the second must be at least as long as the first.
    for (int i = 0; i < std::ssize(m_lblContent1); ++i) {
        const bool isKnown = i < tournaments.size();
        m_lblContent1[i]->setText(isKnown ? stateOf(tournaments[i], i + 1) : "-");
        m_lblContent2[i]->setText(isKnown ? winnerOf(tournaments[i]) : "");
        m_lblContent2[i]->setActive(!m_lblContent2[i]->text().empty());
    }
}

}  // namespace ozm
