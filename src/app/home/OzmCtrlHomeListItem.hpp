#pragma once

#include <string>
#include <vector>

#include "app/home/ListEntries.hpp"
#include "platform/toolkit/layout/Prefab.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"

namespace ozm {

/// The home screen's side lists: a short one of running bonuses, and a long one of items in use, events, the
/// player exchange and notices. A row is made once for its id or key, and from then on shown and hidden.
class OzmCtrlHomeListItem : public OzmCtrl {
public:
    void SetEventBuffInfo(const CBuffEventInfoList& buffs);
    // These show what the club copy holds.
    void SetAssosiationBuffInfo();
    void SetUsingItem();
    void SetEventCollectInfo();
    void SetEventBingoInfo();
    void SetExchangeInfo() { m_ctrlExchangeInfo->SetExchangeInfo(); }

    /// The notice leads to that tab of the club screen.
    void AddNotices(const std::string& key, int tab);
    void RemoveNotices(const std::string& key);
    void hideAll();

    OzmCtrlBuffDesc& buffBubble() const { return *m_popupBuffDesc; }

private:
    Handle<SceneObject> m_ctrlLongView = part("longList");
    Handle<SceneObject> m_ctrlSmallView = part("buffs");
    Handle<Prefab> m_ctrlEventItemPref = part("eventRow");
    Handle<Prefab> m_ctrlNoticesPref = part("noticeRow");
    Handle<Prefab> m_prepBuffInfo = part("buffIcon");
    Handle<OzmCtrlExchangeInfo> m_ctrlExchangeInfo = part("exchange");
    std::vector<Handle<OzmCtrlUsingItemInfo>> m_ctrlUsingItem = parts("usingItem");
    Handle<OzmCtrlBuffDesc> m_popupBuffDesc = part("buffBubble");
};

}  // namespace ozm
