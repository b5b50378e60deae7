/*
 * Reads and writes single columns of a club's database row, and builds the whole record that
 * replies carry. One table of stored columns drives both: it turns a column into its SQL name and
 * sets what the full record selects. No value is kept between calls, so each getter runs a query
 * and `increase` is a read followed by a write. Timer columns hold the moment at which they end,
 * and become seconds left only when asked for. Alarms live in a table of their own, while deeds
 * and bonuses pass through to the world's features.
 */
#include "localserver/model/Club.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "localserver/core/World.hpp"
#include "localserver/model/ComputerClubs.hpp"
#include "platform/base/Strings.hpp"

namespace ozm::local {
namespace {

// `isTimer` marks a column that stores an end time; `info` turns such a cell into the seconds left
// before it goes out.
struct StoredColumn {
    ClubColumn column;
    const char* name;
    bool isTimer = false;
};

// A column that is not listed here cannot go through `get`, `text` or `set`. The order is free,
// because the SELECT and the loop that reads its cells both follow this table.
constexpr StoredColumn kStoredColumns[] = {
    {ClubColumn::ID, "ID"},
    {ClubColumn::Name, "Name"},
    {ClubColumn::CreateTime, "CreateTime"},
    {ClubColumn::ClubIntroduce, "ClubIntroduce"},
    {ClubColumn::Nation, "Nation"},
    {ClubColumn::MannerPoint, "MannerPoint"},
    {ClubColumn::MannerPointCool, "MannerPointCool", true},
    {ClubColumn::Level, "Level"},
    {ClubColumn::Exp, "Exp"},
    {ClubColumn::AssociationID, "AssociationID"},
    {ClubColumn::ExpansionPlayerCardCount, "ExpansionPlayerCardCount"},
    {ClubColumn::ExpansionCabinetCount, "ExpansionCabinetCount"},
    {ClubColumn::GP, "GP"},
    {ClubColumn::SP, "SP"},
    {ClubColumn::TP, "TP"},
    {ClubColumn::HP, "HP"},
    {ClubColumn::VIP, "VIP"},
    {ClubColumn::LumenLeagueLeagueID, "LumenLeagueLeagueID"},
    {ClubColumn::WorldRankingPoint, "WorldRankingPoint"},
    {ClubColumn::MatchPoint, "MatchPoint"},
    {ClubColumn::MatchPointCool, "MatchPointCool", true},
    {ClubColumn::MatchPointCount, "MatchPointCount"},
    {ClubColumn::ConditionPoint, "ConditionPoint"},
    {ClubColumn::ConditionPointCool, "ConditionPointCool", true},
    {ClubColumn::ConditionPointCount, "ConditionPointCount"},
    {ClubColumn::TeamEmblem, "TeamEmblem"},
    {ClubColumn::TeamUniform, "TeamUniform"},
    {ClubColumn::TeamInstructionAttack, "TeamInstructionAttack"},
    {ClubColumn::TeamInstructionDefense, "TeamInstructionDefense"},
    {ClubColumn::Captain, "Captain"},
    {ClubColumn::Striker, "Striker"},
    {ClubColumn::PlayMaker, "PlayMaker"},
    {ClubColumn::ThrowerLeft, "ThrowerLeft"},
    {ClubColumn::ThrowerRight, "ThrowerRight"},
    {ClubColumn::FreeKickerLeft, "FreeKickerLeft"},
    {ClubColumn::FreeKickerRight, "FreeKickerRight"},
    {ClubColumn::CornerKickerLeft, "CornerKickerLeft"},
    {ClubColumn::CornerKickerRight, "CornerKickerRight"},
    {ClubColumn::SocialSponser, "SocialSponser"},
    {ClubColumn::SocialSponserCool, "SocialSponserCool", true},
    {ClubColumn::SocialStadium, "SocialStadium"},
    {ClubColumn::SocialStadiumCool, "SocialStadiumCool", true},
    {ClubColumn::SocialStaff, "SocialStaff"},
    {ClubColumn::SocialStaffCool, "SocialStaffCool", true},
    {ClubColumn::SocialSponserSuccess, "SocialSponserSuccess"},
    {ClubColumn::SocialStadiumSuccess, "SocialStadiumSuccess"},
    {ClubColumn::SocialStaffSuccess, "SocialStaffSuccess"},
    {ClubColumn::SubscriptionCool, "SubscriptionCool", true},
    {ClubColumn::AddExpItem, "AddExpItem"},
    {ClubColumn::AddExpCool, "AddExpCool", true},
    {ClubColumn::QuickViewItem, "QuickViewItem"},
    {ClubColumn::QuickViewCool, "QuickViewCool", true},
    {ClubColumn::FriendInvite, "FriendInvite"},
    {ClubColumn::ChangeClubName, "ChangeClubName"},
    {ClubColumn::Tournament512WinCount, "Tournament512WinCount"},
    {ClubColumn::Tournament1024WinCount, "Tournament1024WinCount"},
    {ClubColumn::AchieveAcrade, "AchieveAcrade"},
    {ClubColumn::AchieveLeague, "AchieveLeague"},
    {ClubColumn::AchieveFriendly, "AchieveFriendly"},
    {ClubColumn::AchieveTP, "AchieveTP"},
    {ClubColumn::AchieveTraining, "AchieveTraining"},
    {ClubColumn::AchieveLeaguePoint, "AchieveLeaguePoint"},
};

// Throws a logic error, not a refusal, for a column such as PlayerCardCount that `info` computes:
// asking for it is a mistake in the calling code, not in a request.
std::string nameOf(ClubColumn column) {
    const auto found = std::ranges::find(kStoredColumns, column, &StoredColumn::column);
    if (found == std::end(kStoredColumns)) throw std::logic_error("that column of a club is not stored");
    return found->name;
}

Value read(const Club& club, ClubColumn column) {
    const std::string select = "SELECT " + nameOf(column) + " FROM club WHERE ID = ?";
    return club.world().db.records(Sql::composed(select), club.id()).at(0).at(0);
}

// Names the columns in table order; `info` relies on that to match cells to columns by position.
std::string selectStoredColumns() {
    std::vector<std::string> names;
    for (const StoredColumn& stored : kStoredColumns) names.emplace_back(stored.name);
    return "SELECT " + join(names, ", ") + " FROM club WHERE ID = ?";
}

}  // namespace

Club Club::create(World& world, const std::string& name, const std::string& nation) {
    Club club(world, world.db.insert("INSERT INTO club (Name, Nation, CreateTime) VALUES (?, ?, ?)", name,
                                     nation, Calendar::dateText(world.now)));
    // Needs the stored row, because the maximum depends on the club's level, which is read back
    // from the database.
    club.refill(Points::Match);
    return club;
}

int Club::secondsSinceSeen() const {
    constexpr Time kScatter = 7919;
    // The id shifts the daily cycle, so that computer clubs do not all look in at once:
    // neighbouring ids are 7919 seconds apart, about 2 hours 12 minutes. The result runs from 0 to
    // kDay - 1 and then starts again at 0.
    if (isComputer()) return static_cast<int>((m_world->now + m_id * kScatter) % kDay);
    // The arguments are swapped on purpose: the time from LastSeen until now is the time since the
    // club was seen.
    return secondsUntil(m_world->now,
                        m_world->db.value<Time>("SELECT LastSeen FROM club WHERE ID = ?", m_id));
}

bool Club::isComputer() const {
    return m_world->db.value<bool>("SELECT Computer FROM club WHERE ID = ?", m_id);
}

Row<eOzmMSGClubInfo> Club::info() {
    static const std::string kSelect = selectStoredColumns();
    signSquadIfComputer(*this);  // The record names the holders of its roles.
    // Must come before the SELECT, since `points` writes the credited points and their timers to
    // the row that is read next. The returned numbers are not needed here.
    for (const Points kind : {Points::Match, Points::Condition}) points(kind);  // Credits what has returned.

    Row<eOzmMSGClubInfo> row;
    const Database::Record record = m_world->db.records(Sql::composed(kSelect), m_id).at(0);
    // `cell` moves in step with the table, one cell for each stored column.
    for (auto cell = record.begin(); const StoredColumn& stored : kStoredColumns) {
        row[stored.column] = stored.isTimer ? Value(secondsUntil(cell->as<Time>(), m_world->now)) : *cell;
        ++cell;
    }

    row[ClubColumn::AssociationName] = "";
    row[ClubColumn::AssociationEmblem] = "";
    row[ClubColumn::PlayerCardCount] = cardCount();
    row[ClubColumn::PlayerCardMaxCount] = cardCapacity();
    row[ClubColumn::CabinetCount] = cabinetCount();
    row[ClubColumn::CabinetMaxCount] = cabinetCapacity();
    // Rounds up to whole days: one second left still counts as 1, kDay + 1 seconds count as 2, and
    // an ended subscription as 0.
    row[ClubColumn::SubscriptionDay] = (row[ClubColumn::SubscriptionCool].integer() + kDay - 1) / kDay;
    // The stored item stays when its time runs out. Only the reply shows 0, so `get` still returns
    // the old item and callers must look at the timer too.
    if (row[ClubColumn::AddExpCool].integer() == 0) row[ClubColumn::AddExpItem] = 0;
    if (row[ClubColumn::QuickViewCool].integer() == 0) row[ClubColumn::QuickViewItem] = 0;
    // Features come last, so they receive a row that already has the stored and the computed
    // columns.
    return m_world->features.filledIn(*this, std::move(row));
}

int Club::get(ClubColumn column) const {
    return read(*this, column).integer();
}

std::string Club::text(ClubColumn column) const {
    return read(*this, column).text();
}

void Club::set(ClubColumn column, const Value& value) {
    // A column name cannot be a bound parameter, so it is put into the text from the fixed table;
    // the value is bound.
    const std::string update = "UPDATE club SET " + nameOf(column) + " = ? WHERE ID = ?";
    m_world->db.run(Sql::composed(update), value, m_id);
}

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 2147483000 + 1000 gives
// 2147483647. A decrease below zero is cut without an error, 5 - 8 giving 0, so a caller that must
// refuse checks first, as `pay` does.
void Club::increase(ClubColumn column, int amount) {
    // The client reads every number as 32 bits.
    set(column,
        std::clamp<std::int64_t>(std::int64_t{get(column)} + amount, 0, std::numeric_limits<int>::max()));
}

int Club::secondsLeft(ClubColumn timer) const {
    return secondsUntil(read(*this, timer).as<Time>(), m_world->now);
}

// Replaces the time that is left instead of extending it.
void Club::startTimer(ClubColumn timer, int seconds) {
    set(timer, m_world->now + seconds);
}

// The end itself, not the seconds left: `points` needs it to count how many periods have passed
// since.
Time Club::endOf(ClubColumn timer) const {
    return read(*this, timer).as<Time>();
}

void Club::raise(Alarm alarm) {
    // OR IGNORE turns a clash with an existing row into no change instead of an error.
    m_world->db.run("INSERT OR IGNORE INTO alarm VALUES (?, ?)", m_id, alarm);
}

void Club::clear(Alarm alarm) {
    m_world->db.run("DELETE FROM alarm WHERE ClubID = ? AND Kind = ?", m_id, alarm);
}

Row<eOzmMSGMyClubAlarm> Club::alarms() {
    Row<eOzmMSGMyClubAlarm> row;
    for (const Alarm alarm : m_world->db.column<Alarm>("SELECT Kind FROM alarm WHERE ClubID = ?", m_id)) {
        row[alarm] = 1;
    }
    return m_world->features.filledIn(*this, std::move(row));
}

void Club::did(const Deed& deed) {
    // Callers may report without checking that something happened, as `train` does when no level
    // was gained: a count of zero stops here, before the query for the computer flag. Computer
    // clubs report nothing.
    if (deed.count > 0 && !isComputer()) m_world->features.report(*this, deed);
}

double Club::bonus(Buff buff) {
    return m_world->features.bonus(*this, buff);
}

int Club::boosted(Buff buff, int amount) {
    // The bonus is rounded to the nearest whole number, halves away from zero, before it is added:
    // 15 with a bonus of 10 percent gains 1.5, rounded to 2, and gives 17.
    return amount + static_cast<int>(std::lround(amount * bonus(buff) / 100));
}

}  // namespace ozm::local
