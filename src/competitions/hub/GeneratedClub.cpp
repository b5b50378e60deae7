/*
 * Builds the club records of opponents from a seeded random source. The Random comes from
 * opponentRandom, plainClub fills in identity, level, condition and roles, and its callers add
 * looks and tactics. The draws share one sequence, so their order matters: a draw that is added or
 * moved changes what the later ones give for the same seed.
 */
#include "competitions/hub/GeneratedClub.hpp"

#include <algorithm>
#include <array>

#include "foundation/rules/ArcadeRules.hpp"
#include "live/sides/GeneratedTeams.hpp"
#include "platform/base/Random.hpp"
#include "ui/Texts.hpp"
#include "widgets/looks/OzmEmblemManager.hpp"
#include "widgets/looks/OzmUniformManager.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGClubInfo;

constexpr int kLastStyle = 4;
/// On the arcade's first, its second, and all its other tabs.
constexpr std::array kArcadeCondition{kGeneratedCondition, 65, 100};

// Passing last + 1 lets last itself be drawn: between(random, 9, 10) gives 9 or 10.
int between(Random& random, int first, int last) {
    return random.range(first, last + 1);
}

// The captain and the play maker can be the same player, since 5 to 8 and 7 to 8 overlap. The
// striker, 9 or 10, is never either of them.
CClubInfo plainClub(Random& random, int id, const std::string& name, int level, int condition) {
    CClubInfo club;
    club.set(Column::ID, id);
    club.set(Column::Name, name);
    club.set(Column::Level, level);
    club.set(Column::ConditionPoint, condition);
    // A generated side's players are numbered from the goalkeeper, 0, to the forwards.
    club.set(Column::Captain, between(random, 5, 8));
    club.set(Column::Striker, between(random, 9, 10));
    club.set(Column::PlayMaker, between(random, 7, 8));
    return club;
}

}  // namespace

CClubInfo generatedClub(int id, const std::string& name, int level, int condition, int team) {
    Random random = opponentRandom(id, level, team);
    CClubInfo club = plainClub(random, id, name, level, condition);
    club.set(Column::TeamEmblem, OzmEmblemManager::MakeRandomEmblemParam(false, random));
    club.set(Column::TeamUniform, OzmUniformManager::MakeRandomUniformParam(false, random));
    club.set(Column::TeamInstructionAttack, between(random, 0, kLastStyle));
    club.set(Column::TeamInstructionDefense, between(random, 0, kLastStyle));
    return club;
}

CClubInfo arcadeClub(const sDataArcade& stage) {
    // Tabs past the end of the table share its last entry: tab 5 is clamped to 2 and gives 100,
    // while tab 1 gives 65.
    const int tab = std::clamp<int>(ArcadeRules::tabOf(stage.iID), 0, kArcadeCondition.size() - 1);
    return generatedClub(stage.iID, localText("player", ArcadeRules::stageOf(stage.iID)), stage.iLevel,
                         kArcadeCondition[tab], stage.SeedPlayer);
}

// Only the roles are random here. The stage goes into the seed and is also the club's level.
CClubInfo generatedNation(int nation, int stage, const sDataAMatch_Coach& coach) {
    Random random = opponentRandom(nation, stage);
    CClubInfo club = plainClub(random, nation, localText("nation", nation), stage, kGeneratedCondition);
    club.set(Column::TeamUniform, coach.iUniformSet);
    club.set(Column::TeamInstructionAttack, coach.iTacticsAtt);
    club.set(Column::TeamInstructionDefense, coach.iTacticsDef);
    return club;
}

}  // namespace ozm
