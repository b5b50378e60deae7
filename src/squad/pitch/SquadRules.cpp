/*
 * Decides which cards may stand where and rearranges squads by exchanging slots between plain
 * SquadCard values, without touching any control. Swaps keep the set of occupied slots unchanged,
 * so filling one place never empties another. The automatic line-up repeats single improvements
 * until none is left.
 */
#include "squad/pitch/SquadRules.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace ozm {
namespace {

using enum eOzmFormation;
using Cards = std::vector<SquadCard*>;

constexpr int kOutOfPositionFit = 90;

bool mayReplace(const SquadCard& newcomer, const SquadCard& holder, const Cards& lineup) {
    if (newcomer.position != holder.position) return false;
    // Grade counts before level: grade 5, level 1 beats grade 4, level 30. Equal cards are
    // refused, so that two of them cannot replace each other forever.
    if (std::pair(newcomer.grade, newcomer.level) <= std::pair(holder.grade, holder.level)) return false;
    return newcomer.baseId == holder.baseId ||
           std::ranges::count(lineup, newcomer.baseId, &SquadCard::baseId) == 0;
}

bool makeFirstImprovement(Cards& lineup, Cards& pool) {
    for (SquadCard*& holder : lineup) {
        for (SquadCard*& newcomer : pool) {
            if (!mayReplace(*newcomer, *holder, lineup)) continue;
            // The slots are exchanged first and then the pointers, so the lineup keeps the same
            // slots and the ousted card joins the pool.
            std::swap(holder->slot, newcomer->slot);
            std::swap(holder, newcomer);
            return true;
        }
    }
    return false;
}

// Ends because each swap puts a strictly stronger card on a slot. The lists are copies, but their
// pointers change the caller's cards.
void CalcAutoSquad(Cards lineup, Cards pool) {
    while (makeFirstImprovement(lineup, pool)) {
    }
}

Cards onSlots(std::vector<SquadCard>& cards, eOzmFormation first, eOzmFormation last) {
    Cards found;
    for (SquadCard& card : cards) {
        if (card.slot >= first && card.slot <= last) found.push_back(&card);
    }
    return found;
}

}  // namespace

// The ranges overlap: the DMF row suits both DF and MF, the AMF row both MF and ST. An MF on DMF2
// gets 100, a DF on ST0 gets 90.
int fitOf(eOzmPosition position, eOzmFormation slot) {
    const auto within = [slot](eOzmFormation first, eOzmFormation last) {
        return slot >= first && slot <= last ? kFullFit : kOutOfPositionFit;
    };
    switch (position) {
        case eOzmPosition::GK: return within(GK, GK);
        case eOzmPosition::DF: return within(DF0, DMF4);
        case eOzmPosition::MF: return within(DMF0, AMF4);
        case eOzmPosition::ST: return within(AMF0, ST4);
    }
    return 0;
}

bool maySwap(const SquadCard& source, const SquadCard& destination) {
    const bool sourceKeeps = source.position == eOzmPosition::GK;
    // Two goalkeepers or two outfield players can trade without upsetting the goal.
    if (sourceKeeps == (destination.position == eOzmPosition::GK)) return true;
    if (!isStarter(source.slot) && !isStarter(destination.slot)) return true;
    // What is left can only mend a squad whose goalkeeper is not in goal.
    if (sourceKeeps) return isInSquad(source.slot) && destination.slot == GK;
    return !isStarter(source.slot) && destination.slot != GK;
}

bool keepsSquadRules(const std::vector<SquadCard>& cards) {
    std::set<eOzmFormation> slots;
    std::set<int> footballers;
    for (const SquadCard& card : cards) {
        if (!isInSquad(card.slot)) continue;
        // insert reports false for a value already in the set, which reveals a slot or footballer
        // used twice.
        if (!slots.insert(card.slot).second || !footballers.insert(card.baseId).second) return false;
        if (isStarter(card.slot) && (card.slot == GK) != (card.position == eOzmPosition::GK)) return false;
    }
    return true;
}

void fieldCard(std::vector<SquadCard>& cards, std::size_t newcomer) {
    SquadCard& player = cards.at(newcomer);
    if (isStarter(player.slot) || (player.slot != Reserve && !isInSquad(player.slot))) return;

    SquadCard* replaced = nullptr;
    for (SquadCard& card : cards) {
        if (&card == &player || !isStarter(card.slot)) continue;
        // A starting copy of the same footballer overrides any weaker starter found so far, since
        // both may not start together.
        if (card.baseId == player.baseId) {
            replaced = &card;
            break;
        }
        const auto strength = [](const SquadCard& starter) {
            return std::pair(starter.grade, starter.level);
        };
        if (card.position == player.position && (!replaced || strength(card) < strength(*replaced)))
            replaced = &card;
    }
    // A copy on the bench leaves the squad, so that nobody plays twice.
    for (SquadCard& card : cards) {
        // With the player in Reserve and a copy on Sub3, the player moves to Sub3 and the copy to
        // Reserve. The final swap then sends the replaced starter to Sub3.
        if (&card != &player && !isStarter(card.slot) && isInSquad(card.slot) && card.baseId == player.baseId)
            std::swap(card.slot, player.slot);
    }
    if (replaced) std::swap(replaced->slot, player.slot);
}

void improveSquad(std::vector<SquadCard>& cards) {
    // Reserves must reach the bench first, because the second pass looks for starters there. It
    // collects its cards anew from the changed slots.
    CalcAutoSquad(onSlots(cards, GK, Sub6), onSlots(cards, Reserve, Reserve));
    CalcAutoSquad(onSlots(cards, GK, ST4), onSlots(cards, Sub0, Sub6));
}

}  // namespace ozm
