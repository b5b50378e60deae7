#pragma once

#include <vector>

#include "foundation/rules/Enums.hpp"

namespace ozm {

inline constexpr int kFullFit = 100;

/// How well a position suits a slot, in percent.
int fitOf(eOzmPosition position, eOzmFormation slot);

/// A card as the rules of the squad see it.
struct SquadCard {
    eOzmPosition position = eOzmPosition::GK;
    eOzmFormation slot = eOzmFormation::Reserve;
    int baseId = 0;
    int grade = 0;
    int level = 0;
};

/// Whether a card may change places with one of the squad: the goal keeps a goalkeeper, and no goalkeeper
/// starts anywhere else.
bool maySwap(const SquadCard& source, const SquadCard& destination);

/// Whether the cards on the pitch and the bench keep the rules that the server checks when a squad is saved:
/// no slot and no footballer twice, a goalkeeper in goal and nowhere else on the pitch. A squad may be short.
bool keepsSquadRules(const std::vector<SquadCard>& cards);

/// Brings a player into the starting eleven, in the place of another copy of the same footballer or else of
/// the weakest starter of his position. One who starts already, or who is not a player, stays where he is.
void fieldCard(std::vector<SquadCard>& cards, std::size_t newcomer);

/// Changes the cards' slots so that better reserves join the squad, and then better substitutes start. A
/// card only ever replaces one of its own position, and no player comes in twice.
void improveSquad(std::vector<SquadCard>& cards);

}  // namespace ozm
