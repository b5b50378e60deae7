// Saving the squad: who plays where, the team instructions and the roles.

#include <algorithm>
#include <set>

#include "foundation/rules/Constants.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/Features.hpp"

namespace ozm::local {
namespace {

using OzmGlobal::iSquadPlayer;

/// By eOzmRolePos.
constexpr std::array kRoleKeys{"CaptainID",         "TargeterID",         "PlayMakerID",
                               "ThrowerLeftID",     "ThrowerRightID",     "FreeKickerLeftID",
                               "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};

/// The cards of the request, each with its new slot.
std::vector<Card> requestedSquad(Call& call) {
    require(call.data.integer("SquadCount") == iSquadPlayer);
    std::vector<Card> squad = call.club.cards(call.data.integers("PlayerID", iSquadPlayer));
    const std::vector<int> slots = call.data.integers("PlayerFormation", iSquadPlayer);
    for (int i = 0; i < iSquadPlayer; ++i) {
        require(squad[i].slot != eOzmFormation::TrainingCamp, Error::SaveSquad_PlayerCardInTraining);
        squad[i].slot = static_cast<eOzmFormation>(slots[i]);
    }
    return squad;
}

/// Eleven starters with one goalkeeper, who is in goal, and no slot or footballer twice.
void checkLineup(const std::vector<Card>& squad) {
    std::set<eOzmFormation> slots;
    std::set<int> footballers;
    for (const Card& card : squad) {
        require(card.isPlayer() && isInSquad(card.slot));
        require(slots.insert(card.slot).second && footballers.insert(card.baseId()).second);
        require(!isStarter(card.slot) ||
                (card.slot == eOzmFormation::GK) == (card.position == eOzmPosition::GK));
    }
    require(slots.contains(eOzmFormation::GK) &&
            std::ranges::count_if(slots, isStarter) == OzmGlobal::iFieldPlayer);
}

/// The taker of a set piece keeps his role when he leaves the squad, and may have been sold since: a card
/// that the club does not own counts as nobody.
void saveRoles(Call& call) {
    const std::vector<Card> owned = call.club.cards();
    for (int role = 0; role < std::ssize(kRoleKeys); ++role) {
        const int holder = call.data.integer(kRoleKeys[role]);
        call.club.set(columnAfter(ClubColumn::Captain, role),
                      std::ranges::count(owned, holder, &Card::id) ? holder : 0);
    }
}

void saveSquad(Call& call) {
    const std::vector<Card> squad = requestedSquad(call);
    checkLineup(squad);
    const int attack = call.data.integer("TeamInstuctionAttack", 0, kTeamInstructionChoices - 1);
    const int defense = call.data.integer("TeamInstuctionDefense", 0, kTeamInstructionChoices - 1);

    for (Card& former : call.club.squad()) {
        former.slot = eOzmFormation::Reserve;
        call.club.save(former);
    }
    for (const Card& card : squad) call.club.save(card);
    call.club.set(ClubColumn::TeamInstructionAttack, attack);
    call.club.set(ClubColumn::TeamInstructionDefense, defense);
    saveRoles(call);
    call.club.did({Deed::SquadSaved});
}

}  // namespace

void installSquad(Features& features) {
    features.action(eOzmMessage::SaveSquad, saveSquad);
}

}  // namespace ozm::local
