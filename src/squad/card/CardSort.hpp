#pragma once

#include <vector>

#include "foundation/rules/Enums.hpp"

namespace ozm {

enum class eCardSortPos {
    All,
    ST,
    MF,
    DF,
    GK,
    Squad,
    Reserve,
    OnlyEXP,
    OnlyJoker,
    ExceptSquad,
    ExceptEXP,
    ExceptJoker
};
enum class eCardSortType { Grade, Level, Name };
enum class eCardSortOrder { Desc, Asce };

/// Whether a card passes a filter. `ExceptJoker` lets every card through: its user decides for itself.
bool IsValid(eCardSortPos filter, eOzmPosition position, eOzmFormation slot);

struct SortedCard {
    /// In the club's player list.
    int index = 0;
    eOzmPosition position = eOzmPosition::GK;
    int key = 0;
};

/// The indices by key and then by position, both in that order. Ties stay as they are.
std::vector<int> sortedIndices(std::vector<SortedCard> cards, eCardSortOrder order);

}  // namespace ozm
