// The tables that all features share.

#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"
#include "localserver/model/ComputerClubs.hpp"

namespace ozm::local {
namespace {

// Columns are named as in the replies, but a "Cool" column holds the time at which it runs out.
constexpr const char* kFirstTables = R"(
    CREATE TABLE club (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        CreateTime TEXT NOT NULL,
        ClubIntroduce TEXT NOT NULL DEFAULT '',
        Nation TEXT NOT NULL,
        MannerPoint INT NOT NULL DEFAULT 100,
        MannerPointCool INT NOT NULL DEFAULT 0,
        Level INT NOT NULL DEFAULT 1,
        Exp INT NOT NULL DEFAULT 0,
        AssociationID INT NOT NULL DEFAULT 0,
        ExpansionPlayerCardCount INT NOT NULL DEFAULT 0,
        ExpansionCabinetCount INT NOT NULL DEFAULT 0,
        GP INT NOT NULL DEFAULT 0,
        SP INT NOT NULL DEFAULT 0,
        TP INT NOT NULL DEFAULT 0,
        HP INT NOT NULL DEFAULT 0,
        VIP INT NOT NULL DEFAULT 0,
        LumenLeagueLeagueID INT NOT NULL DEFAULT 0,
        WorldRankingPoint INT NOT NULL DEFAULT 1000,
        MatchPoint INT NOT NULL DEFAULT 0,
        MatchPointCool INT NOT NULL DEFAULT 0,
        MatchPointCount INT NOT NULL DEFAULT 0,
        ConditionPoint INT NOT NULL DEFAULT 100,
        ConditionPointCool INT NOT NULL DEFAULT 0,
        ConditionPointCount INT NOT NULL DEFAULT 0,
        TeamEmblem INT NOT NULL DEFAULT 11111111,
        TeamUniform INT NOT NULL DEFAULT 801901500,
        TeamInstructionAttack INT NOT NULL DEFAULT 0,
        TeamInstructionDefense INT NOT NULL DEFAULT 0,
        Captain INT NOT NULL DEFAULT 0,
        Striker INT NOT NULL DEFAULT 0,
        PlayMaker INT NOT NULL DEFAULT 0,
        ThrowerLeft INT NOT NULL DEFAULT 0,
        ThrowerRight INT NOT NULL DEFAULT 0,
        FreeKickerLeft INT NOT NULL DEFAULT 0,
        FreeKickerRight INT NOT NULL DEFAULT 0,
        CornerKickerLeft INT NOT NULL DEFAULT 0,
        CornerKickerRight INT NOT NULL DEFAULT 0,
        SocialSponser INT NOT NULL DEFAULT 0,
        SocialSponserCool INT NOT NULL DEFAULT 0,
        SocialStadium INT NOT NULL DEFAULT 0,
        SocialStadiumCool INT NOT NULL DEFAULT 0,
        SocialStaff INT NOT NULL DEFAULT 0,
        SocialStaffCool INT NOT NULL DEFAULT 0,
        SocialSponserSuccess INT NOT NULL DEFAULT 0,
        SocialStadiumSuccess INT NOT NULL DEFAULT 0,
        SocialStaffSuccess INT NOT NULL DEFAULT 0,
        SubscriptionCool INT NOT NULL DEFAULT 0,
        AddExpItem INT NOT NULL DEFAULT 0,
        AddExpCool INT NOT NULL DEFAULT 0,
        QuickViewItem INT NOT NULL DEFAULT 0,
        QuickViewCool INT NOT NULL DEFAULT 0,
        FriendInvite INT NOT NULL DEFAULT 0,
        ChangeClubName INT NOT NULL DEFAULT -1,
        Tournament512WinCount INT NOT NULL DEFAULT 0,
        Tournament1024WinCount INT NOT NULL DEFAULT 0,
        AchieveAcrade INT NOT NULL DEFAULT 0,
        AchieveLeague INT NOT NULL DEFAULT 0,
        AchieveFriendly INT NOT NULL DEFAULT 0,
        AchieveTP INT NOT NULL DEFAULT 0,
        AchieveTraining INT NOT NULL DEFAULT 0,
        AchieveLeaguePoint INT NOT NULL DEFAULT 0,
        Computer INT NOT NULL DEFAULT 0,
        Strength INT NOT NULL DEFAULT 0,
        LastSeen INT NOT NULL DEFAULT 0);
    CREATE INDEX club_by_strength ON club (Strength);

    CREATE TABLE card (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        License INT, CardType INT, Position INT, GradeExp INT, Name TEXT,
        Level INT, LevelExp INT, Enhance INT, Formation INT, PrivateTactics TEXT,
        TrainingCampCool INT, Locking INT,
        Equip1Type INT, Equip1PosType INT, Equip1Grade INT,
        Equip1Level INT, Equip1LevelFail INT, Equip1Socket INT,
        Equip2Type INT, Equip2PosType INT, Equip2Grade INT,
        Equip2Level INT, Equip2LevelFail INT, Equip2Socket INT,
        Equip3Type INT, Equip3PosType INT, Equip3Grade INT,
        Equip3Level INT, Equip3LevelFail INT, Equip3Socket INT,
        Skill1 INT, SkillLevel1 INT, SkillSocket1 INT,
        Skill2 INT, SkillLevel2 INT, SkillSocket2 INT,
        Skill3 INT, SkillLevel3 INT, SkillSocket3 INT,
        TrainingCamp1 INT, TrainingCampAd1 INT, TrainingCampPn1 INT, TrainingCampSocket1 INT,
        TrainingCamp2 INT, TrainingCampAd2 INT, TrainingCampPn2 INT, TrainingCampSocket2 INT,
        TrainingCamp3 INT, TrainingCampAd3 INT, TrainingCampPn3 INT, TrainingCampSocket3 INT,
        LumenLeagueTotalMatch INT, LumenLeagueTotalGoal INT, LumenLeagueTotalAssist INT,
        LumenLeagueSeasonMatch INT, LumenLeagueSeasonGoal INT, LumenLeagueSeasonAssist INT,
        WorldRankingTotalMatch INT, WorldRankingTotalGoal INT, WorldRankingTotalAssist INT,
        WorldRankingSeasonMatch INT, WorldRankingSeasonGoal INT, WorldRankingSeasonAssist INT);
    CREATE INDEX card_of_club ON card (ClubID, Formation);

    CREATE TABLE equipment (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Type INT, WearType INT, PosType INT, Grade INT, Level INT, LevelFail INT);
    CREATE INDEX equipment_of_club ON equipment (ClubID);

    CREATE TABLE inventory (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        ItemID INT NOT NULL,
        Count INT NOT NULL CHECK (Count >= 0),
        PRIMARY KEY (ClubID, ItemID)) WITHOUT ROWID;

    CREATE TABLE alarm (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Kind INT NOT NULL,
        PRIMARY KEY (ClubID, Kind)) WITHOUT ROWID;

    CREATE TABLE mail (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        SenderID INT, SenderName TEXT, Title INT, ItemID INT, ItemCount INT, Param INT, Expires INT);
    CREATE INDEX mail_of_club ON mail (ClubID);
)";

/// Friend lists show this in minutes, so most requests need not write it.
void noteSeen(Club& club) {
    // The WHERE clause does the sparing: a row is written only if its LastSeen is more than a
    // minute old. A request exactly one minute after the stored time still changes nothing, and
    // one a second later does. LastSeen starts at 0, so a club's first visit is written, and the
    // comparison also keeps the time from ever moving backwards.
    const Time now = club.world().now;
    club.world().db.run("UPDATE club SET LastSeen = ? WHERE ID = ? AND LastSeen < ?", now, club.id(),
                        now - kMinute);
}

// Contributes the G3 of the club's running booster item, or 0 where the booster has no say. The
// item and its timer are the two columns that `Grant::startBooster` fills in Rewards.cpp, so the
// two places must agree on them.
double experienceBooster(Club& club, Buff buff) {
    // One booster serves both kinds of experience, the club's and the players'. Any other buff
    // gets 0 from here.
    if (buff != Buff::ClubEXP && buff != Buff::PlayerEXP) return 0;
    // The timer alone decides whether a booster is running. AddExpItem is not cleared here when
    // the time is up, so it may still name a booster that has ended. In a club that never had one
    // it is 0, and this return keeps that 0 from being looked up as an item.
    if (club.secondsLeft(ClubColumn::AddExpCool) == 0) return 0;
    // The strength is read from the item table at each call and not stored with the club, so a
    // changed G3 also applies to boosters that are already running.
    return club.world().tables.GetItem(club.get(ClubColumn::AddExpItem)).G3;
}

}  // namespace

// Hooks the shared model into the server: its tables, the founding of the computer-run clubs, the
// note of each visit and the experience booster. The start and visit hooks both use the table
// `club`, so the schema must be in place before either of them runs.
void installModel(Features& features) {
    // The other tables refer to `club` with ON DELETE CASCADE, so deleting a club's row also
    // clears its cards, equipment, inventory, alarms and mail, but SQLite does this only on
    // connections where foreign keys are switched on. Club names are unique without regard to
    // case, though NOCASE folds only the ASCII letters. The CHECK on the inventory makes a
    // statement fail that would take a count below 0.
    features.schema("model", {kFirstTables});
    // Founding inserts the explicit ids 1 to 1500 and does nothing once `club` has any row at all.
    // As the key is AUTOINCREMENT, a club that is added afterwards without an id gets 1501 or
    // higher, which keeps the computer-run clubs' range to themselves.
    features.onStart(foundComputerClubs);
    features.onVisit(noteSeen);
    features.buff(experienceBooster);
}

}  // namespace ozm::local
