/*
 * Fills the gaps of a short squad with copies of reserve cards, matching goalkeepers to the goal
 * slot and outfield cards to the other slots.
 */
#include "server/club/SquadRepair.hpp"

#include <algorithm>
#include <set>

#include "foundation/rules/Enums.hpp"

namespace ozm {
namespace {

bool isGoalkeeper(const CPlayer& card) {
    return card.as<eOzmPosition>(eOzmMSGPlayer::Position) == eOzmPosition::GK;
}

}  // namespace

std::vector<CPlayer> callUps(const std::vector<CPlayer>& squad, std::vector<CPlayer> reserve, int size) {
    std::set<int> taken;
    for (const CPlayer& card : squad) taken.insert(card.integer(eOzmMSGPlayer::Formation));

    std::vector<CPlayer> called;
    int slot = 0;
    // With slots 0, 1 and 3 taken and a size of 5, the two open places go to slots 2 and 4.
    for (auto places = std::ssize(squad); places < size; ++places, ++slot) {
        while (taken.contains(slot)) ++slot;
        const bool inGoal = static_cast<eOzmFormation>(slot) == eOzmFormation::GK;
        const auto card = std::ranges::find(reserve, inGoal, isGoalkeeper);
        // No suitable card is left: the slot stays empty but still counts as a place.
        if (card == reserve.end()) continue;

        card->set(eOzmMSGPlayer::Formation, slot);
        called.push_back(*card);
        reserve.erase(card);
    }
    return called;
}

}  // namespace ozm
