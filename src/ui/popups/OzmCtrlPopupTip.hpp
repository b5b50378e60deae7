#pragma once

#include <map>

#include "platform/toolkit/Widget.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// One small explanation beside the place that the player pressed. A tap anywhere else closes it.
/// The bubbles are the children of "tips", each named by its number, a point and any further text.
class OzmCtrlPopupTip : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupTip;

    OzmCtrlPopupTip();

    void SetPopup(int tip, Vec2 place);
    /// The bubble of that number, if there is one.
    Widget* GetTipTransform(int tip) const;

private:
    std::map<int, Handle<Widget>> m_mapTip;
};

}  // namespace ozm
