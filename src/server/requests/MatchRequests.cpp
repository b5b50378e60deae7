/*
 * Builds the requests for playing matches and for the arcade, friendly, league, tournament and
 * infinity modes. A match runs through RequestMatchStart, then a result, then the follow-up calls
 * for experience and rewards. The result and its follow-ups take the match's ID from
 * m_nMatchResultID, which no method here sets, so it must already hold the right match when they
 * are called. scoreFields and timedScoreFields keep the shared keys of those requests in one
 * place.
 */
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

// Compared with differences of scene().time(), so it must be in the same unit.
constexpr float kSecondsBetweenMatchStarts = 3.0f;

// The ID, the club and the two scores are all ints, so swapped arguments would compile unnoticed.
// The match type goes out as its enumeration number.
Fields scoreFields(int resultID, eOzmMatchType type, int clubID, int homeScore, int awayScore) {
    return {{"MatchResultID", resultID},
            {"MatchType", type},
            {"MatchClubID", clubID},
            {"HomeScore", homeScore},
            {"AwayScore", awayScore}};
}

// Puts the time after the score fields, so a key added to scoreFields also reaches the three timed
// requests.
Fields timedScoreFields(int resultID, eOzmMatchType type, int clubID, int homeScore, int awayScore,
                        int resultTime) {
    Fields fields = scoreFields(resultID, type, clubID, homeScore, awayScore);
    fields.emplace_back("MatchResultTime", resultTime);
    return fields;
}

}  // namespace

using enum eOzmMessage;

// Drops a start that comes too soon after the last accepted one, and the caller is not told. After
// a start at 10.0, a call at 12.5 does nothing and one at 13.0 goes through.
void OzmWebServer::RequestMatchStart(eOzmMatchType type, int clubID) {
    if (scene().time() - m_matchStartTime < kSecondsBetweenMatchStarts) return;
    // Set only for an accepted start, so calls that are turned away do not lengthen the wait.
    m_matchStartTime = scene().time();
    MakeMessage(MatchStart, {{"MatchType", type}, {"MatchClubID", clubID}});
}

// Carries no result ID and has no waiting time, unlike the result and the start.
void OzmWebServer::RequestMatchGiveup(eOzmMatchType type, int clubID) {
    MakeMessage(MatchGiveup, {{"MatchType", type}, {"MatchClubID", clubID}});
}

void OzmWebServer::RequestMatchResult(eOzmMatchType type, int clubID, int homeScore, int awayScore) {
    MakeMessage(MatchResult, scoreFields(m_nMatchResultID, type, clubID, homeScore, awayScore));
}

// Sends the same message as the shorter overload, with the scorers added. RequestQueue::isRepeat
// compares this message by its kind alone, so while one result is queued there, another counts as
// a repeat even if its records differ.
void OzmWebServer::RequestMatchResult(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                      std::span<const ScorerRecord> records) {
    Fields fields = scoreFields(m_nMatchResultID, type, clubID, homeScore, awayScore);
    fields.emplace_back("RecordCount", static_cast<int>(records.size()));
    // The keys are grouped by record, not by kind as appendNumbered would do: RecordPlayerID0,
    // RecordGoal0, RecordAssist0, then RecordPlayerID1 and so on. With no records, RecordCount is
    // 0 and the loop adds nothing.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string position = std::to_string(i);
        fields.emplace_back("RecordPlayerID" + position, records[i].playerID);
        fields.emplace_back("RecordGoal" + position, records[i].goals);
        fields.emplace_back("RecordAssist" + position, records[i].assists);
    }
    MakeMessage(MatchResult, fields);
}

// This request and the two after it send the same fields for one match; the message decides which
// part is asked for. Their arguments should therefore agree from call to call.
void OzmWebServer::RequestMatchResultClubExp(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                             int resultTime) {
    MakeMessage(MatchResultClubExp,
                timedScoreFields(m_nMatchResultID, type, clubID, homeScore, awayScore, resultTime));
}

void OzmWebServer::RequestMatchResultPlayerExp(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                               int resultTime) {
    MakeMessage(MatchResultPlayerExp,
                timedScoreFields(m_nMatchResultID, type, clubID, homeScore, awayScore, resultTime));
}

void OzmWebServer::RequestMatchResultRewardList(eOzmMatchType type, int clubID, int homeScore, int awayScore,
                                                int resultTime) {
    MakeMessage(MatchResultRewardList,
                timedScoreFields(m_nMatchResultID, type, clubID, homeScore, awayScore, resultTime));
}

// Sends the pick with the match's IDs but no score, so it does not use scoreFields.
void OzmWebServer::RequestMatchReward(eOzmMatchType type, int clubID, int pick) {
    MakeMessage(MatchReward, {{"MatchType", type},
                              {"MatchResultID", m_nMatchResultID},
                              {"MatchClubID", clubID},
                              {"SelectNum", pick}});
}

void OzmWebServer::RequestUsingAutoMatch() {
    MakeMessage(UsingAutoMatch);
}

void OzmWebServer::RequestUsingMatchPoints() {
    MakeMessage(UsingMatchPoints);
}

void OzmWebServer::RequestUsingConditions() {
    MakeMessage(UsingConditions);
}

void OzmWebServer::RequestArcadeInfo() {
    MakeMessage(ArcadeInfo);
}

// The stage's ID travels as ArcadeMissionID throughout the arcade requests; a single mission
// within the stage is named by an index.
void OzmWebServer::RequestArcadeMissionList(int stageID) {
    MakeMessage(ArcadeMissionList, {{"ArcadeMissionID", stageID}});
}

// The five entries become ArcadeMissionClearIndex0 to ArcadeMissionClearIndex4. No count is sent,
// since the span's type fixes the length.
void OzmWebServer::RequestArcadeMissionClear(int stageID, std::span<const int, 5> cleared) {
    Fields fields{{"ArcadeMissionID", stageID}};
    appendNumbered(fields, "ArcadeMissionClearIndex", cleared);
    MakeMessage(ArcadeMissionClear, fields);
}

void OzmWebServer::RequestArcadeMissionComplete(int stageID, int missionIndex) {
    MakeMessage(ArcadeMissionComplete,
                {{"ArcadeMissionID", stageID}, {"ArcadeMissionCompleteIndex", missionIndex}});
}

void OzmWebServer::RequestArcadeMatchTeamInfo(int stageID) {
    MakeMessage(ArcadeMatchTeamInfo, {{"ArcadeMissionID", stageID}});
}

void OzmWebServer::RequestArcadeHistory() {
    MakeMessage(ArcadeHistory);
}

void OzmWebServer::RequestArcadeMatchResultList() {
    MakeMessage(ArcadeMatchResultList);
}

void OzmWebServer::RequestATeamInfo() {
    MakeMessage(ATeamInfo);
}

void OzmWebServer::RequestATeamMatchTeamInfo(int teamID) {
    MakeMessage(ATeamMatchTeamInfo, {{"ATeamID", teamID}});
}

// The club's key is FriendlyClubID here, while RequestTQLeagueMatchTeamInfo sends MatchClubID.
void OzmWebServer::RequestFriendlyMatchTeamInfo(int clubID) {
    MakeMessage(FriendlyMatchTeamInfo, {{"FriendlyClubID", clubID}});
}

void OzmWebServer::RequestFriendlyHistory() {
    MakeMessage(FriendlyHistory);
}

void OzmWebServer::RequestFriendlyMatchResultList() {
    MakeMessage(FriendlyMatchResultList);
}

void OzmWebServer::RequestTQLeagueInfo() {
    MakeMessage(TQLeagueInfo);
}

// The day travels under the key Daily. RequestTQLeagueOtherLeagueInfo sends league and group
// without it.
void OzmWebServer::RequestTQLeagueClubList(int league, int group, int day) {
    MakeMessage(TQLeagueClubList, {{"League", league}, {"Group", group}, {"Daily", day}});
}

void OzmWebServer::RequestTQLeagueOtherLeagueInfo(int league, int group) {
    MakeMessage(TQLeagueOtherLeagueInfo, {{"League", league}, {"Group", group}});
}

void OzmWebServer::RequestTQLeagueMatchTeamInfo(int clubID) {
    MakeMessage(TQLeagueMatchTeamInfo, {{"MatchClubID", clubID}});
}

// Despite the method's name, the message belongs to the TQLeague group.
void OzmWebServer::RequestLumenLeaguePlayerRecordList(int recordType) {
    MakeMessage(TQLeaguePlayerRecordList, {{"RecordType", recordType}});
}

void OzmWebServer::RequestTQLeagueSeasonHistory() {
    MakeMessage(TQLeagueSeasonHistory);
}

void OzmWebServer::RequestLeagueInfo() {
    MakeMessage(LeagueInfo);
}

void OzmWebServer::RequestLeagueHistory() {
    MakeMessage(LeagueHistory);
}

void OzmWebServer::RequestLeagueJoin() {
    MakeMessage(LeagueJoin);
}

void OzmWebServer::RequestLeagueMatchResultList() {
    MakeMessage(LeagueMatchResultList);
}

// The WorldRanking methods send messages whose names begin with League, so a search for one name
// misses the other.
void OzmWebServer::RequestWorldRankingRankerList(int rankerType) {
    MakeMessage(LeagueRankerList, {{"RankerType", rankerType}});
}

void OzmWebServer::RequestWorldRankingMatchTeamSearch() {
    MakeMessage(LeagueMatchTeamSearch);
}

// Has the same single key as RequestLumenLeaguePlayerRecordList, so the message is what selects
// the league.
void OzmWebServer::RequestWorldRankingPlayerRecordList(int recordType) {
    MakeMessage(LeaguePlayerRecordList, {{"RecordType", recordType}});
}

void OzmWebServer::RequestWorldRankingSeasonHistory() {
    MakeMessage(LeagueSeasonHistory);
}

void OzmWebServer::RequestTournamentInfo() {
    MakeMessage(TournamentInfo);
}

// The type goes out as its enumeration number, so the order of eOzmTournamentType is part of what
// the server receives.
void OzmWebServer::RequestTournamentJoin(eOzmTournamentType type) {
    MakeMessage(TournamentJoin, {{"TournamentType", type}});
}

void OzmWebServer::RequestTournamentMatchResultList(eOzmTournamentType type) {
    MakeMessage(TournamentMatchResultList, {{"TournamentType", type}});
}

void OzmWebServer::RequestTournamentHistory() {
    MakeMessage(TournamentHistory);
}

void OzmWebServer::RequestInfinityInfo() {
    MakeMessage(InfinityInfo);
}

void OzmWebServer::RequestInfinityAreaJoin(int areaID) {
    MakeMessage(InfinityAreaJoin, {{"JoinAreaID", areaID}});
}

// The Challenge methods send Infinity messages. The range and the rank type are both ints, so
// their order at the call matters.
void OzmWebServer::RequestChallengeRankerList(int rangeID, int rankType) {
    MakeMessage(InfinityRankerList, {{"RangeID", rangeID}, {"RankType", rankType}});
}

// The area is sent as AreaID here but as JoinAreaID when joining.
void OzmWebServer::RequestChallengeMatchTeamInfo(int areaID) {
    MakeMessage(InfinityMatchTeamInfo, {{"AreaID", areaID}});
}

}  // namespace ozm
