// The arcade ladder. A stage opens the next once one of its missions has been claimed.

#include <bit>
#include <map>

#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/Mail.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using namespace ArcadeRules;

/// The event runs from this day of each week to its end.
constexpr int kEventFirstDay = 5;

// Season is 0 for the steps. Cleared and Taken have a bit for each mission.
constexpr const char* kTables = R"(
    CREATE TABLE arcade_stage (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL,
        StageID INT NOT NULL,
        BestGoals INT NOT NULL,
        Cleared INT NOT NULL DEFAULT 0,
        Taken INT NOT NULL DEFAULT 0,
        PRIMARY KEY (ClubID, Season, StageID));
)";

/// A club's progress on a stage. Only a stage that it has won is stored.
struct Progress {
    // The most goals scored in a won match on this stage. 0 stands for no win, which is also what
    // a stage without a row yields.
    int bestGoals = 0;
    // Bit i is set once the conditions of mission i have been met; its reward may still be
    // waiting.
    int cleared = 0;
    // Bit i is set once the reward of mission i has been claimed. Any set bit here opens the next
    // stage.
    int taken = 0;

    bool isWon() const { return bestGoals > 0; }
};

// Tests one bit: for missions = 5 (binary 101), index 1 gives false and index 2 gives true.
bool has(int missions, int index) {
    return (missions >> index & 1) != 0;
}

// The mask with the bit of each mission of the tab set: three missions give (1 << 3) - 1 = 7. A
// stage is complete when its taken bits equal this mask.
int allMissions(int tab) {
    return (1 << missionCount(tab)) - 1;
}

// Runs up to the start of the next season. Callers also read 0 as "the event is closed", so the
// days before the first event day must yield exactly 0.
int eventSecondsLeft(Time now) {
    if (Calendar::dayOfSeason(now) < kEventFirstDay) return 0;
    return secondsUntil(Calendar::startOfSeason(Calendar::season(now) + 1), now);
}

// Event rows are stored under the current season, so each new season begins without progress on
// the event stages. The steps share season 0 and keep their progress.
int seasonOf(const Club& club, int stage) {
    return tabOf(stage) == kEventTab ? Calendar::season(club.world().now) : 0;
}

// The tuple is turned into a Progress by position, so the selected columns must stay in the order
// of the struct's fields.
Progress progressOn(const Club& club, int stage) {
    const auto stored = club.world().db.first<int, int, int>(
        "SELECT BestGoals, Cleared, Taken FROM arcade_stage WHERE ClubID = ? AND Season = ? AND StageID = ?",
        club.id(), seasonOf(club, stage), stage);
    return stored ? std::make_from_tuple<Progress>(*stored) : Progress();
}

// Replaces the whole row, so callers first read the progress and change only their part of it; a
// Progress built from scratch would wipe the other values. The values follow the column order of
// the table.
void save(const Club& club, int stage, const Progress& progress) {
    club.world().db.run("INSERT OR REPLACE INTO arcade_stage VALUES (?, ?, ?, ?, ?, ?)", club.id(),
                        seasonOf(club, stage), stage, progress.bestGoals, progress.cleared, progress.taken);
}

void requireOpen(const Club& club, int stage) {
    const int tab = tabOf(stage);
    require(club.world().tables.m_mapArcade.contains(stage));
    require(tab != kEventTab || eventSecondsLeft(club.world().now) > 0);
    // The first stage of the first step and the first stage of the event have no predecessor and
    // are open from the start.
    if (stage == stageId(0, 0) || stage == stageId(kEventTab, 0)) return;
    // The predecessor is the stage before it in the same tab or, for the first stage of a later
    // step, the last stage of the step before. Clearing a mission there is not enough: one must
    // have been claimed.
    require(progressOn(club, stageOf(stage) > 0 ? stage - 1 : stageId(tab - 1, kStagesPerTab - 1)).taken !=
            0);
}

int namedStage(const Call& call) {
    const int stage = call.data.integer("ArcadeMissionID");
    require(call.tables.m_mapArcade.contains(stage));
    return stage;
}

void info(Call& call) {
    // Season 0 brings the steps and the current season the event, so a stage has at most one row
    // here and event rows of past seasons stay out.
    std::map<int, unsigned> taken;
    for (const auto& [stage, missions] : call.db.all<int, int>(
             "SELECT StageID, Taken FROM arcade_stage WHERE ClubID = ? AND Season IN (0, ?)", call.club.id(),
             Calendar::season(call.now))) {
        taken[stage] = missions;
    }
    Rows<eOzmMSGArcade> rows;
    // Looking up a stage without a row inserts 0 into the map, so the reply lists each stage of
    // the table, with the number of missions claimed on it.
    for (const sDataArcade& stage : call.tables.m_mapArcade)
        rows.emplace_back(stage.iID, std::popcount(taken[stage.iID]));
    call.reply.set(std::move(rows));
    call.reply.setParam(eventSecondsLeft(call.now));
}

void missionList(Call& call) {
    using enum eOzmMSGArcadeMission;
    const Progress progress = progressOn(call.club, namedStage(call));
    Row<eOzmMSGArcadeMission> row;
    row[ID] = namedStage(call);
    // The cleared and claimed columns alternate, hence the step of two: index 2 fills the fourth
    // column after Clear0 and the fourth after Complete0.
    for (int index = 0; index < kMissionsPerStage; ++index) {
        row[columnAfter(Clear0, 2 * index)] = has(progress.cleared, index);
        row[columnAfter(Complete0, 2 * index)] = has(progress.taken, index);
    }
    call.reply.set(row);
}

/// The result tells the server the goals; for the other statistics it has only the game's word.
void clearMissions(Call& call) {
    const int stage = namedStage(call);
    const std::vector<int> met = call.data.integers("ArcadeMissionClearIndex", kMissionsPerStage);
    Progress progress = progressOn(call.club, stage);
    // A stage counts as won only after settle has stored a win, so missions can't be reported
    // before that.
    require(progress.isWon());

    for (int index = 0; index < missionCount(tabOf(stage)); ++index) {
        const sDataArcadeMission& mission = call.tables.m_mapArcadeMission[missionId(tabOf(stage), index)];
        // Bits are only ever added, so a later report with fewer missions met takes nothing back.
        // The goals are compared with the best win, not the latest: a mission with iScore 3 stays
        // closed while the best is 2.
        if (met[index] != 0 && progress.bestGoals >= mission.iScore) progress.cleared |= 1 << index;
    }
    save(call.club, stage, progress);
}

// The reward goes out by mail. Without a count the mission's own amount is used.
void pay(Club& club, int missionId, std::optional<int> count = {}) {
    const sDataArcadeMission& mission = club.world().tables.m_mapArcadeMission[missionId];
    sendMail(club, {.title = MailTitle::Arcade,
                    .itemId = mission.iReward,
                    .count = count.value_or(mission.iRewardCount)});
}

/// Pays the bonuses that a stage's last mission has earned.
Completed completeStage(Club& club, int stage) {
    const int tab = tabOf(stage);
    const bool isEvent = tab == kEventTab;
    if (!isEvent) pay(club, kStageBonus);

    // Counts the fully claimed stages of this tab. The stage at hand is included only because
    // claimMission has saved its bits before. The integer division picks out the tab, whose stage
    // IDs all divide to tab + 1.
    const int completed = club.world().db.value(
        "SELECT count(*) FROM arcade_stage WHERE ClubID = ? AND Season = ? AND StageID / ? = ? AND Taken = ?",
        club.id(), seasonOf(club, stage), kIdsPerTab, tab + 1, allMissions(tab));
    if (completed < kStagesPerTab) return isEvent ? Completed::EventStage : Completed::Stage;
    // A step's bonus takes its amount from the table by tab; the event passes no count and so gets
    // the amount of the mission entry, leaving the table unread.
    pay(club, kStepBonus, isEvent ? std::nullopt : std::optional(OzmGlobal::m_arcadeDifficultyReward[tab]));
    return isEvent ? Completed::Event : Completed::Step;
}

void claimMission(Call& call) {
    const int stage = namedStage(call);
    const int tab = tabOf(stage);
    // The bound keeps the bit shift and the mission lookup within the missions that this tab
    // really has.
    const int index = call.data.integer("ArcadeMissionCompleteIndex", 0, missionCount(tab) - 1);
    Progress progress = progressOn(call.club, stage);
    require(has(progress.cleared, index), Error::ArcadeMissionComplete_IsNotClear);
    require(!has(progress.taken, index), Error::ArcadeMissionComplete_AlreadyComplete2);

    // The bit is stored before anything is paid, and a set bit is refused above, so each mission
    // pays once. For the same reason the last missing bit, say from 3 to 7 with three missions,
    // can complete the stage only once.
    progress.taken |= 1 << index;
    save(call.club, stage, progress);
    pay(call.club, missionId(tab, index));
    call.reply.setParam(
        toInt(progress.taken == allMissions(tab) ? completeStage(call.club, stage) : Completed::Mission));
}

void presentStage(Call& call) {
    requireOpen(call.club, namedStage(call));
    presentComputerOpponent(call);
}

MatchTerms admit(Club& club, int stage) {
    // The match applies the gate again by itself and doesn't count on the opponent having been
    // presented first.
    requireOpen(club, stage);
    const sDataArcade& team = club.world().tables.m_mapArcade[stage];
    return {.matchPoints = matchPoints(tabOf(stage)),
            .conditionPoints = toInt(eOzmMatchConditionDecrement::Arcade),
            .opponentName = team.szTeamName,
            .opponentLevel = team.iLevel};
}

void settle(Club& club, const Match& match) {
    if (!match.forfeited) club.increase(ClubColumn::AchieveAcrade);
    if (!match.won()) return;

    Progress progress = progressOn(club, match.opponentId);
    // Must be asked before bestGoals is raised, or the first win would already look like a repeat.
    // An event stage can earn the deed again in a new season, since its progress starts afresh.
    if (!progress.isWon()) club.did({Deed::ArcadeStageCleared});
    progress.bestGoals = std::max(progress.bestGoals, match.goals);
    save(club, match.opponentId, progress);
}

void announceEvent(Club& club, Row<eOzmMSGEventMatchCool>& row) {
    row[eOzmMSGEventMatchCool::ArcadeEvent] = eventSecondsLeft(club.world().now);
}

}  // namespace

void installArcade(Features& features) {
    using enum eOzmMessage;
    features.schema("arcade", {kTables});
    features.query(ArcadeInfo, info);
    features.query(ArcadeMissionList, missionList);
    features.query(ArcadeMatchTeamInfo, presentStage);
    features.action(ArcadeMissionClear, clearMissions);
    features.action(ArcadeMissionComplete, claimMission);
    features.action(UsingAutoMatch, [](Call& call) { call.club.useItem(toInt(eOzmInventory::AutoMatch)); });
    features.fillIn<eOzmMSGEventMatchCool>(announceEvent);
    features.competition(eOzmMatchType::Arcade, {admit, settle});
}

}  // namespace ozm::local
