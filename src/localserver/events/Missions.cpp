// Daily missions and achievements count what a club does; the game itself reports the beginners' missions.

#include <algorithm>

#include "foundation/rules/EventRules.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Mail.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

// Day in mission_tally is the last day on which something was counted, and Today belongs to that
// day. mission_reward has one row per mission, so a daily mission's row is overwritten when it is
// claimed on another day.
constexpr const char* kTables = R"(
    CREATE TABLE mission_tally (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Name TEXT NOT NULL,
        Total INT NOT NULL, Day INT NOT NULL, Today INT NOT NULL,
        PRIMARY KEY (ClubID, Name));
    CREATE TABLE mission_reward (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        MissionID INT NOT NULL,
        Day INT NOT NULL,
        PRIMARY KEY (ClubID, MissionID));
)";

/// Which deeds add to the tally that a mission's text key names, and the club level from which a club can add
/// to it at all.
struct Tally {
    // Must equal the text key of the missions it serves, because the tally is stored and looked up
    // under this name.
    std::string_view name;
    Deed::Kind deed;
    // If empty, the match type does not matter.
    std::optional<eOzmMatchType> matchType;
    int openingLevel = 0;
};

// Has no tally of its own: the club's level is itself the progress.
constexpr std::string_view kClubLevel = "clubLevel";
// A deed can add to several tallies: a won league match counts for both "win" and "leagueWin".
constexpr Tally kTallies[] = {
    {"match", Deed::MatchPlayed},
    {"arcadeMatch", Deed::MatchPlayed, eOzmMatchType::Arcade},
    {"rankingMatch", Deed::MatchPlayed, eOzmMatchType::WorldRanking, OzmGlobal::limitLvWorldRanking},
    {"leagueMatch", Deed::MatchPlayed, eOzmMatchType::LumenLeague, OzmGlobal::limitLvLumenLeague},
    {"win", Deed::MatchWon},
    {"leagueWin", Deed::MatchWon, eOzmMatchType::LumenLeague, OzmGlobal::limitLvLumenLeague},
    {"nationalWin", Deed::MatchWon, eOzmMatchType::AMatch},
    {"challengeWin", Deed::MatchWon, eOzmMatchType::Challenge, OzmGlobal::LimitLvChallenger},
    {"goal", Deed::GoalsScored},
    {"cleanSheet", Deed::CleanSheetKept},
    {"arcadeStage", Deed::ArcadeStageCleared},
    {"tournamentEntry", Deed::TournamentEntered},
    {"cardGet", Deed::CardGained},
    {"gradeUp", Deed::CardGradedUp},
    {"enhance", Deed::CardEnhanced},
    {"training", Deed::TrainingCompleted},
    {"equipUpgrade", Deed::EquipmentUpgradeTried},
    {"collection", Deed::CardRegistered},
    {"facility", Deed::FacilityUpgraded},
    {"friend", Deed::FriendMade},
    {"trophySent", Deed::TrophySent},
    {"attendance", Deed::Attended},
    {"dailyMission", Deed::DailyMissionCompleted},
};

int today(const Club& club) {
    return Calendar::day(club.world().now);
}

// Daily missions read the count of today and the others the total. If a tally last changed on day
// 9 with Today 3 and Total 40, then on day 10 a daily mission stands at 0 and an achievement at
// 40.
int progressOf(const Club& club, const sDataMission& mission) {
    if (mission.szDesc1 == kClubLevel) return club.level();
    const bool isDaily = missionKind(mission.iID) == MissionKind::Daily;
    return club.world().db.value(
        "SELECT iif(?, iif(Day >= ?, Today, 0), Total) FROM mission_tally WHERE ClubID = ? AND Name = ?",
        isDaily, today(club), club.id(), mission.szDesc1);
}

bool isRewarded(const Club& club, int missionId) {
    // A daily reward counts only if it was claimed today. For other missions a claim from day 0 on
    // counts, so they can be claimed once.
    const int since = missionKind(missionId) == MissionKind::Daily ? today(club) : 0;
    return club.world().db.exists(
        "SELECT 1 FROM mission_reward WHERE ClubID = ? AND MissionID = ? AND Day >= ?", club.id(), missionId,
        since);
}

/// Raises the alarm if the last `gain` of a tally has finished a mission.
void announce(Club& club, std::string_view tally, int gain) {
    for (const sDataMission& mission : club.world().tables.m_mapMission) {
        if (mission.szDesc1 != tally) continue;
        const int progress = progressOf(club, mission);
        // The progress already includes the gain, so subtracting it gives the state before. For a
        // goal of 10, a gain of 3 that leads to 11 started from 8 and raises the alarm; the next
        // gain starts from 11 and does not. One finished mission is enough, so the search ends
        // there.
        if (progress >= mission.iCount && progress - gain < mission.iCount) return club.raise(Alarm::Mission);
    }
}

// Adds to the total and to today's count in one statement. A new day starts Today from 0 before
// adding, and max keeps Day from going back if the clock does.
void add(Club& club, std::string_view tally, int count) {
    club.world().db.run(
        "INSERT INTO mission_tally VALUES (?1, ?2, ?3, ?4, ?3) ON CONFLICT DO UPDATE "
        "SET Total = Total + ?3, Today = iif(Day < ?4, 0, Today) + ?3, Day = max(Day, ?4)",
        club.id(), std::string(tally), count, today(club));
    // Must follow the update, since announce reads the stored progress.
    announce(club, tally, count);
}

void countDeed(Club& club, const Deed& deed) {
    // The level is not stored as a tally, so it is announced here directly, with the deed's count
    // as the gain.
    if (deed.kind == Deed::LevelReached) announce(club, kClubLevel, deed.count);
    for (const Tally& tally : kTallies) {
        // For the match tallies with a type, the deed's subject holds the match type and must be
        // equal to it.
        if (tally.deed == deed.kind && (!tally.matchType || toInt(*tally.matchType) == deed.subject))
            add(club, tally.name, deed.count);
    }
}

/// Whether the club has the level for the competition that a mission asks for.
bool canPlayFor(const Club& club, const sDataMission& mission) {
    const auto tally = std::ranges::find(kTallies, mission.szDesc1, &Tally::name);
    // A key without a tally, such as the club level, has no level limit.
    return tally == std::end(kTallies) || club.level() >= tally->openingLevel;
}

template <class Column>
Rows<Column> flatList(const Club& club, MissionKind kind) {
    Rows<Column> rows;
    for (const sDataMission& mission : club.world().tables.m_mapMission) {
        // A day's missions are those the club can do that day.
        if (missionKind(mission.iID) != kind || (kind == MissionKind::Daily && !canPlayFor(club, mission)))
            continue;
        rows.emplace_back(mission.iID, progressOf(club, mission), isRewarded(club, mission.iID));
    }
    return rows;
}

void dailyList(Call& call) {
    call.reply.set(flatList<eOzmMSGMissionDaily>(call.club, MissionKind::Daily));
}

void tutorialList(Call& call) {
    call.reply.set(flatList<eOzmMSGMissionTutorial>(call.club, MissionKind::Tutorial));
}

// Sends one row per chain of achievements, with the progress and the last mission claimed in it.
// Chains have consecutive IDs, so a mission whose next ID is not in the table ends one. If 301 to
// 305 exist and 306 does not, the row is for 305.
void achievementList(Call& call) {
    Rows<eOzmMSGMission> chains;
    for (const sDataMission& mission : call.tables.m_mapMission) {
        const bool endsChain = missionKind(mission.iID) == MissionKind::Achieve &&
                               !call.tables.m_mapMission.contains(mission.iID + 1);
        if (!endsChain) continue;
        const int lastRewarded = call.db.value(
            "SELECT max(MissionID) FROM mission_reward WHERE ClubID = ? AND MissionID BETWEEN ? AND ?",
            call.club.id(), chainStart(mission.iID), mission.iID);
        chains.emplace_back(mission.iID, progressOf(call.club, mission), lastRewarded);
    }
    call.reply.set(std::move(chains));
}

void allLists(Call& call) {
    dailyList(call);
    achievementList(call);
    tutorialList(call);
}

const sDataMission& namedMission(const Call& call, std::string_view key, MissionKind kind) {
    const int id = call.data.integer(key);
    // The kind is checked as well, so that a mission cannot be claimed through the message of
    // another kind, which would skip that kind's own conditions.
    require(call.tables.m_mapMission.contains(id) && missionKind(id) == kind);
    return call.tables.GetMission(id);
}

void claim(Call& call, const sDataMission& mission, Error whenUnfinished, Error whenRewarded) {
    // Comes before the progress check, so that a mission already claimed is reported as such.
    require(!isRewarded(call.club, mission.iID), whenRewarded);
    require(progressOf(call.club, mission) >= mission.iCount, whenUnfinished);

    // A daily mission claimed on an earlier day still has its row. A plain insert would fail on
    // the primary key.
    call.db.run("INSERT OR REPLACE INTO mission_reward VALUES (?, ?, ?)", call.club.id(), mission.iID,
                today(call.club));
    sendMail(call.club,
             {.title = MailTitle::Mission, .itemId = mission.iReward, .count = mission.iRewardCount});
}

void claimDaily(Call& call) {
    claim(call, namedMission(call, "MissionDailyCompleteID", MissionKind::Daily),
          Error::MissionDailyComplete_IsNotClear, Error::MissionDailyComplete_AlreadyComplete);
    // Reached only if the claim went through. The deed comes back through countDeed and adds to
    // the "dailyMission" tally.
    call.club.did({Deed::DailyMissionCompleted});
}

void claimAchievement(Call& call) {
    const sDataMission& mission = namedMission(call, "MissionCompleteID", MissionKind::Achieve);
    // Achievements are claimed in order: the first of a chain is open, and a later one needs the
    // reward before it to have been claimed.
    require(mission.iID == chainStart(mission.iID) || isRewarded(call.club, mission.iID - 1),
            Error::MissionComplete_IsNotClear);
    claim(call, mission, Error::MissionComplete_IsNotClear, Error::MissionComplete_AlreadyComplete);
}

void claimTutorial(Call& call) {
    claim(call, namedMission(call, "MissionTutorialCompleteID", MissionKind::Tutorial),
          Error::MissionTutorialComplete_IsNotClear, Error::MissionTutorialComplete_AlreadyComplete);
}

// The game reports that a beginners' mission is done; this only records it. The reward needs a
// separate claim.
void clearTutorial(Call& call) {
    const sDataMission& mission = namedMission(call, "MissionTutorialClearID", MissionKind::Tutorial);
    // Tutorial progress comes from the total, which a new day does not reset, so a mission can be
    // reported once.
    require(progressOf(call.club, mission) == 0, Error::MissionTutorialClear_AlreadyClear);
    // The count is kept under the text key, so missions that share a key move on together.
    add(call.club, mission.szDesc1, 1);
    tutorialList(call);
}

}  // namespace

void installMissions(Features& features) {
    using enum eOzmMessage;
    features.schema("missions", {kTables});
    features.query(MyMissionList, allLists);
    features.query(MissionDailyList, dailyList);
    features.query(MissionList, achievementList);
    features.query(MissionTutorialList, tutorialList);
    features.action(MissionDailyComplete, claimDaily);
    features.action(MissionComplete, claimAchievement);
    features.action(MissionTutorialComplete, claimTutorial);
    features.action(MissionTutorialClear, clearTutorial);
    // Apart from the tutorials, tallies grow through deeds alone, so a new kind of mission needs a
    // deed and a line in kTallies.
    features.onDeed(countDeed);
}

}  // namespace ozm::local
