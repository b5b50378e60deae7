#pragma once

#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The club screen's page of running events and owned items, side by side.
class OzmCtrlInventory : public OzmCtrl {
public:
    void UpdateControl() override;
    void OnSetEventItem();
    void OnSetInvenItem();

private:
    Handle<OzmCtrlList> m_ctrlEventView = part("events");
    Handle<OzmCtrlList> m_ctrlItemView = part("items");
};

}  // namespace ozm
