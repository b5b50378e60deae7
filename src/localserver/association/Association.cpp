/*
 * Carries out the reads and writes of an association directly on the database, so separate handles
 * with the same ID see the same state. Handles come from found, find and the overloads of of, on
 * which ledBy and managedBy build by adding a check of rank. Membership is kept in two places: the
 * club's AssociationID says where it belongs, and its association_member row holds its
 * contribution and its daily marks. admit and release keep the two in step, while spend and credit
 * move the funds.
 */
#include "localserver/association/Association.hpp"

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "platform/base/Enum.hpp"

namespace ozm::local {
namespace {

using Info = eOzmMSGAssociationInfo;
using Member = eOzmMSGAssociationMember;

/// Five columns from `first` on describe a club; all are 0 or empty for a vacant office.
void describeOfficer(Row<Info>& row, Info first, World& world, int clubId) {
    // The order must match the five columns of the reply, since value i is written to the column i
    // places after the first.
    constexpr std::array kColumns{ClubColumn::ID, ClubColumn::Name, ClubColumn::Nation, ClubColumn::Level,
                                  ClubColumn::TeamEmblem};
    for (int i = 0; i < std::ssize(kColumns); ++i) {
        row[columnAfter(first, i)] =
            clubId == 0 ? Value(i == 0 ? "0" : "") : Value(world.club(clubId).text(kColumns[i]));
    }
}

}  // namespace

Association Association::found(Club& leader, const std::string& name) {
    World& world = leader.world();
    // Level, funds and deputy are left to the column defaults: level 1, no funds and a vacant
    // office.
    Association association(world, world.db.insert("INSERT INTO association (Name, FounderName, CreateTime, "
                                                   "LeaderID, SettledDay) VALUES (?, ?, ?, ?, ?)",
                                                   name, leader.name(), Calendar::dateText(world.now),
                                                   leader.id(), Calendar::day(world.now)));
    // Buildings are numbered from 1. Each gets its row at once, at level 0, because levelOf and
    // buffSecondsLeft read that row without asking whether it exists.
    for (int building = 1; building <= OzmGlobal::assosiationBuffMaxCount; ++building) {
        world.db.run("INSERT INTO association_building (AssociationID, Building) VALUES (?, ?)",
                     association.id(), building);
    }
    // The founder becomes a member like any other; without this the association would have a
    // leader but a member count of 0.
    association.admit(leader);
    return association;
}

std::optional<Association> Association::find(World& world, int id) {
    // 0 is how a club stores that it has no association. An ID whose association is gone gives the
    // same empty result.
    if (id == 0 || !world.db.exists("SELECT 1 FROM association WHERE ID = ?", id)) return std::nullopt;
    return Association(world, id);
}

std::optional<Association> Association::of(const Club& club) {
    return find(club.world(), club.get(ClubColumn::AssociationID));
}

Association Association::of(const Club& club, Error whenNone) {
    const std::optional<Association> association = of(club);
    require(association.has_value(), whenNone);
    return *association;
}

Association Association::ledBy(const Club& club, Error whenNone, Error whenNotLeader) {
    const Association association = of(club, whenNone);
    // The refusals come in order: a club without an association gets whenNone, and only a member
    // can get whenNotLeader.
    require(association.isLedBy(club), whenNotLeader);
    return association;
}

Association Association::managedBy(const Club& club, Error whenNone, Error whenNotManager) {
    const Association association = of(club, whenNone);
    require(association.isManagedBy(club), whenNotManager);
    return association;
}

void Association::requireUsableName(World& world, const std::string& name, Error whenTaken) {
    require(OzmGlobal::checkName(name) == TextFault::None);
    require(OzmGlobal::maskFilteredWords(world.tables, name) == name);
    // The Name column compares without regard to case, so "Lions" is refused while "LIONS" exists.
    // Only this refusal carries the caller's error; the two before it are plain bad requests.
    require(!world.db.exists("SELECT 1 FROM association WHERE Name = ?", name), whenTaken);
}

std::string Association::name() const {
    return m_world->db.value<std::string>("SELECT Name FROM association WHERE ID = ?", m_id);
}

int Association::level() const {
    return m_world->db.value("SELECT Level FROM association WHERE ID = ?", m_id);
}

Row<Info> Association::info() const {
    using std::string;
    // The names are bound by position and must follow the order of the SELECT. The result is
    // dereferenced without a test, so the handle has to name an existing association.
    const auto [founder, created, deputyId, notice, introduction,
                emblem] = *m_world->db.first<string, string, int, string, string,
                                             string>(
        "SELECT FounderName, CreateTime, DeputyID, Notice, Introduce, Emblem FROM association WHERE ID = ?",
        m_id);

    Row<Info> row;
    row[Info::ID] = m_id;
    row[Info::Name] = name();
    row[Info::FounderName] = founder;
    row[Info::CreateTime] = created;
    describeOfficer(row, Info::LeaderClubID, *m_world, leader().id());
    describeOfficer(row, Info::SubLeaderClubID, *m_world, deputyId);
    row[Info::Notice] = notice;
    row[Info::Introduce] = introduction;
    row[Info::Level] = level();
    row[Info::Emblem] = emblem;
    row[Info::Contribution] = funds();
    // Level and remaining time alternate in the row, and buildings count from 1 while i counts
    // from 0: i = 2 writes building 3 to the columns 4 places after the first level and the first
    // time.
    for (int i = 0; i < OzmGlobal::assosiationBuffMaxCount; ++i) {
        row[columnAfter(Info::FootballStadium, 2 * i)] = levelOf(static_cast<Building>(i + 1));
        row[columnAfter(Info::FootballStadiumTime, 2 * i)] = buffSecondsLeft(static_cast<Building>(i + 1));
    }
    row[Info::MemberCount] = memberCount();
    return row;
}

Club Association::leader() const {
    return {*m_world, m_world->db.value("SELECT LeaderID FROM association WHERE ID = ?", m_id)};
}

bool Association::isManagedBy(const Club& club) const {
    // A vacant deputy's office holds 0, which matches no club as long as no club has that ID.
    return m_world->db.exists("SELECT 1 FROM association WHERE ID = ? AND ? IN (LeaderID, DeputyID)", m_id,
                              club.id());
}

bool Association::hasMember(int clubId) const {
    return m_world->db.exists("SELECT 1 FROM club WHERE ID = ? AND AssociationID = ?", clubId, m_id);
}

int Association::memberCount() const {
    return m_world->db.value("SELECT count(*) FROM club WHERE AssociationID = ?", m_id);
}

bool Association::isFull() const {
    return memberCount() >= m_world->tables.GetAssociationLevel(level()).iLimitMember;
}

Rows<Member> Association::memberRows() const {
    // The selected columns must follow the order of the Member columns. The two day comparisons
    // are true while the member has not yet visited or donated today. The final 0 only holds the
    // place of ConnectTime, which the loop below fills in. The inner join leaves out a club
    // without an association_member row, which is why admit makes sure there is one.
    Rows<Member> rows = m_world->db.rows<Member>(
        "SELECT c.ID = a.LeaderID AS Leads, c.ID = a.DeputyID AS Deputises, c.ID, c.Name, c.Nation, c.Level,"
        "  c.ClubIntroduce, c.TeamEmblem, m.Contribution, m.AttendedDay < ?2, m.DonatedDay < ?2, 0 "
        "FROM association a JOIN club c ON c.AssociationID = a.ID "
        "JOIN association_member m ON m.ClubID = c.ID "
        "WHERE a.ID = ?1 ORDER BY Leads DESC, Deputises DESC, m.Contribution DESC, c.ID",
        m_id, Calendar::day(m_world->now));
    for (Row<Member>& row : rows)
        row[Member::ConnectTime] = m_world->club(row[Member::ClubID].integer()).secondsSinceSeen();
    return rows;
}

Row<Member> Association::memberRow(const Club& member) const {
    // Goes through the full list, so a single member's row has the same contents as its entry
    // there, at the cost of building every row.
    for (const Row<Member>& row : memberRows()) {
        if (row[Member::ClubID].integer() == member.id()) return row;
    }
    throw Refusal::badRequest("the club is no member");
}

void Association::admit(Club& club) {
    // Neither room nor an earlier membership is tested here; callers have to settle both first.
    club.set(ClubColumn::AssociationID, m_id);
    // The row outlives a membership, so that changing associations brings no second visit or donation a day.
    m_world->db.run("INSERT OR IGNORE INTO association_member (ClubID) VALUES (?)", club.id());
}

void Association::release(Club& member) {
    member.set(ClubColumn::AssociationID, 0);
    // Only the contribution is reset; the marks for today's visit and donation stay with the club.
    m_world->db.run("UPDATE association_member SET Contribution = 0 WHERE ClubID = ?", member.id());
    // Vacates the deputy's office only if this member held it. The leader's office is left alone,
    // so a leader can be released only along with the association itself, as close does.
    m_world->db.run("UPDATE association SET DeputyID = 0 WHERE ID = ? AND DeputyID = ?", m_id, member.id());
}

int Association::funds() const {
    return m_world->db.value("SELECT Funds FROM association WHERE ID = ?", m_id);
}

void Association::spend(int amount, Error whenShort) {
    // Spending down to exactly 0 is allowed: funds of 100 cover an amount of 100. Nothing is
    // written on a refusal.
    require(funds() >= amount, whenShort);
    m_world->db.run("UPDATE association SET Funds = Funds - ? WHERE ID = ?", amount, m_id);
}

void Association::credit(const Club& member, int amount) {
    // The same amount is added twice, to the common funds and to the member. From then on the two
    // are separate: spend lowers the funds and leaves contributions as they are.
    m_world->db.run("UPDATE association SET Funds = Funds + ? WHERE ID = ?", amount, m_id);
    m_world->db.run("UPDATE association_member SET Contribution = Contribution + ? WHERE ClubID = ?", amount,
                    member.id());
}

int Association::levelOf(Building building) const {
    return m_world->db.value(
        "SELECT Level FROM association_building WHERE AssociationID = ? AND Building = ?", m_id, building);
}

int Association::buffSecondsLeft(Building building) const {
    const Time bought = m_world->db.value<Time>(
        "SELECT BuffEnd FROM association_building WHERE AssociationID = ? AND Building = ?", m_id, building);
    // A computer-run leader renews the buff of every building day by day.
    const bool isRenewed = levelOf(building) > 0 && leader().isComputer();
    // A renewed buff lasts until the next day begins, and the later of the two ends counts. If the
    // bought buff ran out yesterday, the building still has the rest of today; at level 0 nothing
    // is renewed.
    const Time renewed = isRenewed ? Calendar::startOfDay(Calendar::day(m_world->now) + 1) : 0;
    return secondsUntil(std::max(bought, renewed), m_world->now);
}

double Association::benefitOf(Building building) const {
    if (buffSecondsLeft(building) == 0) return 0;
    // The table holds the benefit per level and starts at 0 while buildings start at 1. A rate of
    // 0.5 at level 4 would give 2.
    return OzmGlobal::m_assosiationUpgrade[toInt(building) - 1] * levelOf(building);
}

}  // namespace ozm::local
