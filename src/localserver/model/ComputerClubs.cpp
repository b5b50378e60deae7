#include "localserver/model/ComputerClubs.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/core/ServerTable.hpp"
#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"
#include "localserver/model/ClubLooks.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"

namespace ozm::local {
namespace {

constexpr int kHighestLevel = 99;
constexpr int kFirstHeroLevel = 60;
constexpr int kStarterDecks = 3;
constexpr std::uint32_t kFoundingSeed = 1863;

/// How the clubs of a part of the world are named.
struct Region {
    std::vector<std::string> nations;
    std::vector<std::string> townBeginnings;
    std::vector<std::string> townEndings;
    std::vector<std::string> namePatterns;
};

const std::vector<Region>& regions() {
    static const auto kRegions = readServerTable<Region>("ClubNames", [](const OzmCSV& row) {
        const auto list = [&](int column) { return split(row.GetField(column), ','); };
        return Region{list(0), list(1), list(2), list(3)};
    });
    return kRegions;
}

std::string inventName(const Region& region, Dice& dice, std::set<std::string>& taken) {
    while (true) {
        std::string town = dice.pick(region.townBeginnings);
        town += dice.pick(region.townEndings);
        const std::string name = formatText(dice.pick(region.namePatterns), town);
        if (name.size() <= kMaxClubNameLength && taken.insert(name).second) return name;
    }
}

/// There are more weak clubs than strong ones, as there are more beginners.
int levelOf(int clubId) {
    const double share = static_cast<double>(clubId - 1) / (kComputerClubs - 1);
    return 1 + static_cast<int>(std::pow(share, 1.7) * (kHighestLevel - 1));
}

/// The first league's clubs range from below a starter deck to about the strength of a newcomer's club
/// after a week, so that each of its groups has clubs that a newcomer beats from the first day and some
/// that still hold his club after a week; the weakest stay below a starter deck, for a newcomer's first
/// matches of the world ranking and the smaller tournament. The clubs above field at least the grades of
/// the first league's strongest.
float lowestTypicalGrade(int clubId) {
    constexpr float kWeakest = 1.5f;
    constexpr float kStrongest = 3.4f;
    constexpr int kWeakClubs = 60;
    constexpr int kFirstLeague = kComputerClubs / kMasterLeague;
    const float share =
        std::clamp(static_cast<float>(clubId - kWeakClubs) / (kFirstLeague - kWeakClubs), 0.0f, 1.0f);
    return kWeakest + share * (kStrongest - kWeakest);
}

Card developedCard(const GameTables& tables, Dice& dice, int baseId, int clubLevel, float lowestGrade) {
    constexpr float kLevelsPerGrade = 16;
    const float typicalGrade = std::max(lowestGrade, 1 + static_cast<float>(clubLevel) / kLevelsPerGrade);
    const int grade =
        std::min(static_cast<int>(typicalGrade + dice.fraction() * 1.3f), OzmGlobal::iMaxPlayerGrade);
    const bool hero = dice.chance(2 * (clubLevel - kFirstHeroLevel));

    Card card = plainCard(tables, OzmGlobal::makeLicense(grade, baseId), hero);
    const int wanted = std::max(1, clubLevel * dice.between(80, 125) / 100);
    while (card.maxLevel() < wanted && card.enhance < grade) ++card.enhance;
    card.level = std::min(wanted, card.maxLevel());
    return card;
}

/// Always the same eighteen for the same club, lined up like one of the starter decks.
std::vector<Card> squadOf(const GameTables& tables, int clubId) {
    Dice dice(clubId);
    const int deck = dice.between(1, kStarterDecks);
    const int level = levelOf(clubId);

    std::vector<Card> squad;
    squad.reserve(OzmGlobal::iSquadPlayer);
    for (const sDataStarter& place : tables.m_mapStarter) {
        const auto slot = static_cast<eOzmFormation>(place.iFormation);
        if (place.iSet != deck || !isInSquad(slot)) continue;

        int baseId = 0;
        do {
            baseId = randomPlayer(tables, dice, static_cast<eOzmPosition>(place.iPosition));
        } while (std::ranges::count(squad, baseId, &Card::baseId) > 0);
        squad.push_back(developedCard(tables, dice, baseId, level, lowestTypicalGrade(clubId)));
        squad.back().slot = slot;
    }
    return squad;
}

}  // namespace

void foundComputerClubs(World& world) {
    if (world.db.exists("SELECT 1 FROM club")) return;

    Dice dice(kFoundingSeed);
    const ClubLooks looks(world.tables);
    std::set<std::string> names;
    for (int id = 1; id <= kComputerClubs; ++id) {
        const Region& region = dice.pick(regions());
        const int level = levelOf(id);
        // Named one by one, since the order in which arguments are worked out is the compiler's choice.
        const std::string name = inventName(region, dice, names);
        const std::string& nation = dice.pick(region.nations);
        const int emblem = looks.randomEmblem(dice);
        const int uniform = looks.randomUniform(dice);
        const int attack = dice.between(0, kTeamInstructionChoices - 1);
        const int defense = dice.between(0, kTeamInstructionChoices - 1);
        const Time founded = world.now - Time{level} * 3 * kDay;

        world.db.run(
            "INSERT INTO club (ID, Computer, Name, Nation, CreateTime, Level, TeamEmblem, TeamUniform, "
            "TeamInstructionAttack, TeamInstructionDefense, Strength) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)",
            id, name, nation, Calendar::dateText(founded), level, emblem, uniform, attack, defense,
            strengthOf(world.tables, squadOf(world.tables, id)));
    }
}

std::vector<int> computerClubsNear(World& world, int strength, int count) {
    return world.db.column("SELECT ID FROM club WHERE Computer ORDER BY abs(Strength - ?), ID LIMIT ?",
                           strength, count);
}

void signSquadIfComputer(Club& club) {
    World& world = club.world();
    if (!club.isComputer() || world.db.exists("SELECT 1 FROM card WHERE ClubID = ? LIMIT 1", club.id()))
        return;
    for (const Card& card : squadOf(world.tables, club.id())) club.add(card);
    club.assignRoles();
}

}  // namespace ozm::local
