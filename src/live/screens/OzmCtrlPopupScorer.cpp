/*
 * Rebuilds the list of goals at each opening, one row per goal.
 */
#include "live/screens/OzmCtrlPopupScorer.hpp"

namespace ozm {

void OzmCtrlPopupScorer::SetPopup(std::span<const OzmScorerSave> goals) {
    open();
    m_ctrlView->DeleteAllItem();
    for (int number = 0; const OzmScorerSave& goal : goals) {
        auto& row = m_ctrlView->add<OzmCtrlGoalPlayer>(number++);
        // Must come before SetGoalPlayer, which reads it.
        row.m_isStataic = true;
        row.SetGoalPlayer(goal);
    }
}

}  // namespace ozm
