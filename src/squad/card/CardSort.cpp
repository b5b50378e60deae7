/*
 * Decides which cards a filter admits and puts cards in order. IsValid judges a card by its
 * position and slot and relies on the order of the eOzmFormation values, while sortedIndices
 * reduces sorted cards to their indices.
 */
#include "squad/card/CardSort.hpp"

#include <algorithm>
#include <utility>

namespace ozm {

bool IsValid(eCardSortPos filter, eOzmPosition position, eOzmFormation slot) {
    using enum eOzmFormation;
    const bool isFootballer = slot <= Reserve;
    switch (filter) {
        case eCardSortPos::All: return isFootballer;
        case eCardSortPos::ST: return isFootballer && position == eOzmPosition::ST;
        case eCardSortPos::MF: return isFootballer && position == eOzmPosition::MF;
        case eCardSortPos::DF: return isFootballer && position == eOzmPosition::DF;
        case eCardSortPos::GK: return isFootballer && position == eOzmPosition::GK;
        case eCardSortPos::Squad: return slot < TrainingCamp;
        case eCardSortPos::Reserve: return slot == TrainingCamp || slot == Reserve;
        case eCardSortPos::OnlyEXP: return slot == EXPCard;
        case eCardSortPos::OnlyJoker: return slot == JokerCard;
        // The exact complement of Squad: both split the slots at TrainingCamp.
        case eCardSortPos::ExceptSquad: return slot >= TrainingCamp;
        case eCardSortPos::ExceptEXP: return slot != EXPCard;
        case eCardSortPos::ExceptJoker: break;
    }
    return true;
}

std::vector<int> sortedIndices(std::vector<SortedCard> cards, eCardSortOrder order) {
    // Negating the keys turns the order round but leaves ties in their input order, which
    // reversing the result would not. With Desc, the keys 3, 5, 5 at indices 0, 1, 2 and equal
    // positions become -3, -5, -5 and give 1, 2, 0.
    const int direction = order == eCardSortOrder::Asce ? 1 : -1;
    std::ranges::stable_sort(cards, {}, [direction](const SortedCard& card) {
        return std::pair(direction * card.key, direction * toInt(card.position));
    });
    std::vector<int> indices;
    for (const SortedCard& card : cards) indices.push_back(card.index);
    return indices;
}

}  // namespace ozm
