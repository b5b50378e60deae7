#pragma once

#include <string_view>

#include "foundation/tables/Records.hpp"

namespace ozm::ShopRules {

// The goods that are paid for by watching an advert.
inline constexpr int kAdvertPlayerPack = 10004;
inline constexpr int kAdvertKitBag = 10005;
inline constexpr int kAdvertGift = 11000;
/// The one advert slot, which pays the gift.
inline constexpr int kAdvertType = 0;

/// The most that one purchase may count, which earns the greatest discount.
inline constexpr int kMostAtOnce = 10;

bool isSoldInBulk(const sDataItem& good, std::string_view payKey);

/// With the bulk discount, and the token price of a first rename. `renameFlag` is the club's ChangeClubName.
int totalPrice(const sDataItem& good, std::string_view payKey, int count, int renameFlag);

}  // namespace ozm::ShopRules
