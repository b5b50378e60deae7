// What both ends know about the exchange board and the collection book.
#pragma once

#include <array>

namespace ozm::OzmGlobal {

inline constexpr int kExchangeSlots = 8;
inline constexpr int kMostShuffleLocks = kExchangeSlots - 1;
inline constexpr int kShuffleSP = 1000;

/// The bit of a grade in a footballer's registration mask.
constexpr int collectionBit(int grade) {
    constexpr int kFirstGradeBit = 512;
    return kFirstGradeBit >> (grade - 1);
}

/// Honour points on top, for the registration that brings a footballer to so many grades.
struct CollectionBonus {
    int grades;
    int honour;
};
inline constexpr std::array kCollectionBonuses{CollectionBonus{5, 20}, CollectionBonus{6, 50}};

}  // namespace ozm::OzmGlobal
