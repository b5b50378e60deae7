#pragma once

#include "foundation/tables/Records.hpp"

namespace ozm {

/// The values of the Item table's column Type that rules tell apart.
namespace ItemType {
inline constexpr int Card = 1;
inline constexpr int HeroCard = 4;
inline constexpr int Equipment = 11;
inline constexpr int MagicEquipment = 12;
inline constexpr int RareEquipment = 13;
inline constexpr int FirstGoods = 21;
inline constexpr int EventItem = 26;
inline constexpr int Inventory = 27;
inline constexpr int Box = 28;
inline constexpr int LastGoods = 29;
inline constexpr int Bundle = 51;
inline constexpr int Rename = 61;
inline constexpr int AdsPass = 71;
}  // namespace ItemType

// What a club can hold.
inline constexpr int kMostRecoveryItems = 999;
inline constexpr int kMostCardExpansions = 14;
inline constexpr int kMostCabinetExpansions = 8;

/// A player, a hero, an EXP card or a joker.
inline bool isCard(const sDataItem& item) {
    return item.szKeyType.ends_with("card");
}

inline bool isEquipment(const sDataItem& item) {
    return item.szKeyType.ends_with("equip");
}

}  // namespace ozm
