/*
 * Keeps the rows of the two side lists, finding each by its name. A row's name is its ID or key,
 * so setting the same entry twice reuses one row. SetEventBuffInfo begins by hiding the whole
 * short list, so SetAssosiationBuffInfo has to come after it for the buildings' icons to show
 * again.
 */
#include "app/home/OzmCtrlHomeListItem.hpp"

#include <ranges>

#include "server/OzmClubManager.hpp"
#include "widgets/OzmCtrlEventItemInfo.hpp"

namespace ozm {
namespace {

// The order is that of the usingItem parts in the layout, which are matched by index.
constexpr eOzmMSGClubInfo kItemsInUse[] = {eOzmMSGClubInfo::AddExpItem, eOzmMSGClubInfo::QuickViewItem,
                                           eOzmMSGClubInfo::SubscriptionDay};
constexpr int kBuildings = 5;
constexpr int kFirstBuildingID = 10001;
/// A level, and the seconds that its effect still runs.
constexpr int kColumnsPerBuilding = 2;
// Named like an event row, so 0 must not be the ID of an event, as both kinds share the long list.
constexpr int kBingoRow = 0;

template <class Row>
Row& findOrAdd(SceneObject& list, const std::string& name, const Prefab& prefab) {
    SceneObject* row = list.child(name);
    if (!row) {
        row = &prefab.instantiate(list);
        row->setName(name);
    }
    return require<Row>(*row);
}

template <class Row>
Row& findOrAdd(SceneObject& list, int id, const Prefab& prefab) {
    return findOrAdd<Row>(list, std::to_string(id), prefab);
}

void hideRows(SceneObject& list) {
    for (SceneObject* row : list.children()) row->setActive(false);
}

}  // namespace

void OzmCtrlHomeListItem::SetEventBuffInfo(const CBuffEventInfoList& buffs) {
    hideRows(*m_ctrlSmallView);
    for (const CBuffEventInfo& buff : buffs) {
        const int id = buff.integer(eOzmMSGBuffEventInfo::BuffEventID);
        findOrAdd<OzmCtrlEventBuff>(*m_ctrlSmallView, id, *m_prepBuffInfo).SetEventBuffData(buff);
    }
}

void OzmCtrlHomeListItem::SetAssosiationBuffInfo() {
    const auto& buildings = OzmClubManager::inst().cAssociationBuildingInfo;
    if (!buildings) return;
    for (int i = 0; i < kBuildings; ++i) {
        // For i = 2 the level is four columns after FootballStadium, the seconds five, and the ID
        // is 10003.
        const auto level =
            columnAfter(eOzmMSGAssociationBuildingInfo::FootballStadium, i * kColumnsPerBuilding);
        const int secondsLeft = buildings->integer(columnAfter(level, 1));
        // A building without time left gets no new icon; one already on display is hidden by its
        // own clock.
        if (secondsLeft == 0) continue;
        const int id = kFirstBuildingID + i;
        findOrAdd<OzmCtrlEventBuff>(*m_ctrlSmallView, id, *m_prepBuffInfo)
            .SetAssosiationBuffData(id, buildings->integer(level), secondsLeft);
    }
}

void OzmCtrlHomeListItem::SetUsingItem() {
    for (std::size_t i = 0; i < std::size(kItemsInUse); ++i)
        m_ctrlUsingItem.at(i)->SetUsingItemInfo(kItemsInUse[i]);
}

void OzmCtrlHomeListItem::SetEventCollectInfo() {
    // New rows are made from the last event to the first; a row that exists keeps its place.
    for (const CEvent& event : OzmClubManager::inst().m_listEvent | std::views::reverse) {
        const int id = event.integer(eOzmMSGEvent::EventID);
        findOrAdd<OzmCtrlEventItemInfo>(*m_ctrlLongView, id, *m_ctrlEventItemPref)
            .SetEventInfo_Collect(event);
    }
}

void OzmCtrlHomeListItem::SetEventBingoInfo() {
    if (const auto& bingo = OzmClubManager::inst().m_cBingoInfo) {
        findOrAdd<OzmCtrlEventItemInfo>(*m_ctrlLongView, kBingoRow, *m_ctrlEventItemPref)
            .SetEventInfo_Bingo(*bingo);
    }
}

void OzmCtrlHomeListItem::AddNotices(const std::string& key, int tab) {
    auto& notice = findOrAdd<OzmCtrlNoticesItem>(*m_ctrlLongView, key, *m_ctrlNoticesPref);
    notice.SetNoticesData(tab, key);
    // The player may have dismissed this notice earlier, which left the row hidden.
    notice.setActive(true);
}

void OzmCtrlHomeListItem::RemoveNotices(const std::string& key) {
    if (SceneObject* notice = m_ctrlLongView->child(key)) notice->setActive(false);
}

void OzmCtrlHomeListItem::hideAll() {
    hideRows(*m_ctrlSmallView);
    hideRows(*m_ctrlLongView);
}

}  // namespace ozm
