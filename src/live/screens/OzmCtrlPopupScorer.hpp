#pragma once

#include <span>

#include "live/screens/OzmCtrlGoalPlayer.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// Every goal of the match, in order.
class OzmCtrlPopupScorer : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupScorer;

    void SetPopup(std::span<const OzmScorerSave> goals);

private:
    Handle<OzmCtrlList> m_ctrlView = part("goals");
};

}  // namespace ozm
