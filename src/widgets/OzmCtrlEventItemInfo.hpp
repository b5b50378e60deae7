#pragma once

#include <string_view>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The row of an event or of an item, on the home screen and in the club's inventory. Its layout has
/// "sprIcon" and "lblItemName", and as it needs them "lblItemDesc" (the time left), "lblCount" and
/// "lblTotal". The message "OnClickEventDetail" opens the row's event.
class OzmCtrlEventItemInfo : public OzmCtrl {
public:
    OzmCtrlEventItemInfo();

    void SetEventInfo_Collect(const CEvent& event);
    void SetEventInfo_Bingo(const CBingoInfo& bingo);
    /// A collect event with the club's tally. One that has not begun is hidden.
    void SetEventData(const CEvent& event);
    /// A `maximum` of 0 is no limit.
    void SetInvenData(int itemID, int count, int maximum);

    void OnClickEventDetail();

    void update() override;

private:
    void showItem(int itemID);
    Label& label(std::string_view name) const { return part(name).as<Label>(); }

    Handle<Sprite> m_sprIcon = part("sprIcon");
    Handle<Label> m_lblItemName = part("lblItemName");
    Handle<Label> m_lblItemDesc;
    eCtrl m_popup = eCtrl::PopupEventCollect;
    /// In game time; 0 once the event is over.
    float m_endTime = 0;
};

}  // namespace ozm
