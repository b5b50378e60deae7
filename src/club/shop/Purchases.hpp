#pragma once

#include <variant>

#include "foundation/tables/Records.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"

namespace ozm {

/// What the reply to a purchase brings.
using Bought = std::variant<std::monostate, CPlayerList, CCabinetList, CReceiveItemList>;

/// Whether the good is the right to rename the club, and the club has one already.
bool isHeldRenameRight(const sDataItem& good);

/// Sends the message that buys this kind of good.
void requestPurchase(const sDataItem& good, int count);

/// Reveals or confirms what was bought, and asks again for whatever the purchase has put out of date.
void presentPurchase(const sDataItem& good, const Bought& bought);

}  // namespace ozm
