#pragma once

#include "server/records/ItemRecords.hpp"

namespace ozm {

/// Whether the server sent a received card or piece of equipment as a record of its own, with no item id,
/// for the reveal to show.
bool hasReveal(const CReceiveItem& item);
/// Opens the card reveal or the equipment reveal for such a record.
void reveal(const CReceiveItem& item, bool maySkip);

}  // namespace ozm
