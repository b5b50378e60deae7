/*
 * Declares the calendar popup and its day tiles. The tiles hold no state of their own and depend
 * on the popup for the day's record and the current count.
 */
#pragma once

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// A day of the attendance calendar.
class OzmCtrlItemDaily : public OzmCtrl {
public:
    // The day's id is compared directly with nDailyCount, so both must use the same numbering.
    void SetData(const sDataDaily& day, bool bIsReward, int nDailyCount);

private:
    Handle<Label> m_lblDay = part("lblDay");
    Handle<Label> m_lblName = part("lblName");
    Handle<Sprite> m_sprIcon = part("sprIcon");
    Handle<Widget> m_sprCheckMark = part("sprCheckMark");
    Handle<SceneObject> m_sprReward = part("today");
};

class OzmCtrlPopupDailyCheck : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupDailyCheck;

    /// `bIsReward`: today's reward has only just been granted.
    void SetPopup(bool bIsReward, int nDailyCount);

private:
    // The number of these parts in the layout limits how many days can be shown.
    std::vector<Handle<OzmCtrlItemDaily>> m_ctrlItemDaily = parts("day");
};

}  // namespace ozm
