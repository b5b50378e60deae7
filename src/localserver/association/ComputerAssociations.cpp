// Associations that computer-run clubs keep, so that a lone player has some to join.

#include "foundation/rules/Constants.hpp"
#include "localserver/association/Association.hpp"

namespace ozm::local {
namespace {

// Founds a fixed set of associations out of computer-run clubs when the world has none, and later
// pays computer-run members for their daily check-ins. Founding runs as a start hook and passes
// one Dice through the charters in turn. The check-ins run as a visit hook and settle the
// association that the visiting club belongs to. Both let Association handle membership and
// credit, and write the remaining columns with SQL of their own.
struct Charter {
    const char* name;
    int level;
    const char* introduction;
};

constexpr Charter kCharters[] = {
    {"Floodlight Union", 9, "Late kick-offs and full stands. Ambitious clubs welcome."},
    {"Northern Terraces", 8, "Cold hands, warm welcome."},
    {"Tiki Taka Society", 7, "We would rather pass it once more."},
    {"Iron Back Four", 6, "Clean sheets pay the bills."},
    {"Coastal Clubs", 5, "Seaside sides who share their scouts."},
    {"Golden Boots", 5, "Score one more than they do."},
    {"Academy Alliance", 4, "Tomorrow's stars train here."},
    {"Extra Time", 3, "For clubs that never give up."},
    {"Sunday Leaguers", 2, "No pressure. Drop in once a day."},
    {"Promotion Push", 1, "New clubs climbing together."},
};

constexpr const char* kNotice = "Check in every day: it keeps the buildings running.";
// Places left open under the member limit of the charter's level: with a limit of 20, 17 computer
// clubs would be taken and three places stay free.
constexpr int kFreePlaces = 3;
constexpr int kContributionPerLevel = 200;
/// Computer-run members are taken at this distance in id, which spreads their levels.
constexpr int kMemberSpacing = 4;

// Takes free computer clubs from the highest id down; the first becomes leader and the second
// deputy. The AssociationID = 0 condition passes over clubs that already belong somewhere.
void foundChartered(World& world, const Charter& charter, Dice& dice) {
    const int size = world.tables.GetAssociationLevel(charter.level).iLimitMember - kFreePlaces;
    const std::vector<int> members = world.db.column(
        "SELECT ID FROM club WHERE Computer AND AssociationID = 0 AND ID % ? = 0 AND Level >= ? ORDER BY ID "
        "DESC LIMIT ?",
        kMemberSpacing, OzmGlobal::associationJoinLevel, size);

    // This at(0) and the at(1) further down throw when the query finds too few clubs, so a charter
    // needs at least two.
    Club leader = world.club(members.at(0));
    Association association = Association::found(leader, charter.name);
    for (const int id : members) {
        Club member = world.club(id);
        association.admit(member);
        // A charter of level 9 gives each member between 1 and 1800.
        association.credit(member, dice.between(1, charter.level * kContributionPerLevel));
    }
    // It dates from its leader's founding, not from the day the player's game first started.
    world.db.run(
        "UPDATE association SET Level = ?, Introduce = ?, Notice = ?, DeputyID = ?, "
        "CreateTime = (SELECT CreateTime FROM club WHERE ID = ?) WHERE ID = ?",
        charter.level, charter.introduction, kNotice, members.at(1), leader.id(), association.id());
    // Buildings are numbered from 1. Each rolls its own level, for a charter of level 5 between 5
    // and 10.
    for (int building = 1; building <= OzmGlobal::assosiationBuffMaxCount; ++building) {
        world.db.run("UPDATE association_building SET Level = ? WHERE AssociationID = ? AND Building = ?",
                     dice.between(charter.level, 2 * charter.level), association.id(), building);
    }
}

void foundOnFirstStart(World& world) {
    // One existing association, whoever founded it, is enough to skip the founding, so a restart
    // adds no second set.
    if (world.db.exists("SELECT 1 FROM association")) return;
    Dice dice(std::size(kCharters));
    for (const Charter& charter : kCharters) foundChartered(world, charter, dice);
}

/// Computer-run members check in every day, in a player's association too.
void settleCheckIns(Club& club) {
    World& world = club.world();
    const int today = Calendar::day(world.now);
    // No row comes back either when the club has no association or when today is already settled;
    // both end the visit here.
    const auto due = world.db.first<int, int>(
        "SELECT a.ID, a.SettledDay FROM association a JOIN club c ON c.AssociationID = a.ID WHERE c.ID = ? "
        "AND a.SettledDay < ?",
        club.id(), today);
    if (!due) return;

    const auto [id, settledDay] = *due;
    for (const int member : world.db.column("SELECT ID FROM club WHERE AssociationID = ? AND Computer", id)) {
        // Missed days are paid in one sum: settled on day 100 and visited on day 103, each
        // computer-run member gets three times the daily contribution.
        Association(world, id).credit(world.club(member), (today - settledDay) * kAttendanceContribution);
    }
    // Moving the day forward keeps a second visit today, by this club or another member, from
    // paying again.
    world.db.run("UPDATE association SET SettledDay = ? WHERE ID = ?", today, id);
}

}  // namespace

void installComputerAssociations(Features& features) {
    features.onStart(foundOnFirstStart);
    features.onVisit(settleCheckIns);
}

}  // namespace ozm::local
