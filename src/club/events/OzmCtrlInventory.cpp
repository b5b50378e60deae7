/*
 * Rebuilds two lists from the records held by OzmClubManager. Each update empties a list and adds
 * its rows afresh, so nothing kept in a row outlives a redraw, and no request is sent from here.
 */
#include "club/events/OzmCtrlInventory.hpp"

#include <ranges>

#include "server/OzmClubManager.hpp"
#include "widgets/OzmCtrlEventItemInfo.hpp"

namespace ozm {

void OzmCtrlInventory::UpdateControl() {
    OnSetEventItem();
    OnSetInvenItem();
}

void OzmCtrlInventory::OnSetEventItem() {
    m_ctrlEventView->DeleteAllItem();
    // Walks backwards so that the last event of the list, the one the collect popup shows, comes
    // first.
    for (const CEvent& event : OzmClubManager::inst().m_listEvent | std::views::reverse) {
        m_ctrlEventView->add<OzmCtrlEventItemInfo>(event.integer(eOzmMSGEvent::EventID)).SetEventData(event);
    }
}

void OzmCtrlInventory::OnSetInvenItem() {
    using enum eOzmMSGInventory;
    m_ctrlItemView->DeleteAllItem();
    for (const CInventory& item : OzmClubManager::inst().m_listInven) {
        // A record can remain with a count of 0, and such an item gets no row.
        if (item.integer(InventoryItemCount) == 0) continue;
        m_ctrlItemView->add<OzmCtrlEventItemInfo>(item.integer(InventoryItemID))
            .SetInvenData(item.integer(InventoryItemID), item.integer(InventoryItemCount),
                          item.integer(InventoryItemCountLimit));
    }
}

}  // namespace ozm
