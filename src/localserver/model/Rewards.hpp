#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "localserver/model/Club.hpp"
#include "localserver/model/Mail.hpp"

namespace ozm {
struct sDataItem;
}

namespace ozm::local {

/// Rows of the Item table that rules name.
inline constexpr int kItemSP = 1;
inline constexpr int kItemGP = 2;
inline constexpr int kItemTP = 3;
inline constexpr int kItemHP = 4;
inline constexpr int kItemMatchPointRecovery = 5;
inline constexpr int kItemConditionRecovery = 6;

struct Reward {
    int itemId = 0;
    int count = 1;
    /// For a card, unless 0: the base id or a licence of the player that it must be.
    int param = 0;
};

/// What a reward turned out to be.
struct Granted {
    Rows<eOzmMSGReceiveItem> items;
    std::vector<Card> cards;
    std::vector<Equipment> equipment;
};

/// Gives a club any item of the Item table, drawing what is left to chance. Refuses with a GrantError when
/// the club cannot hold it. Cards and equipment inside a box or a bundle go to the mailbox.
Granted grant(Club& club, const Reward& reward);
/// For rewards that must not be refused: what the club cannot hold now waits in its mailbox.
Granted grantOrMail(Club& club, const Reward& reward, MailTitle title);

/// Whether the item is a card or a piece of equipment.
bool takesASlot(const sDataItem& item);
/// The currency of a keyword of the Item table, such as "SP".
std::optional<Currency> currencyNamed(std::string_view keyword);

}  // namespace ozm::local
