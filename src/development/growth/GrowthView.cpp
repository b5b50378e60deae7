/*
 * Holds what the growth modes share: a confirmed question comes back to OnPopupOK(), which calls
 * the mode's sendRequest().
 */
#include "development/growth/GrowthView.hpp"

#include "development/Questions.hpp"
#include "development/growth/OzmPanelPlayer.hpp"

namespace ozm {

CardStanding standingOf(const CPlayer& card) {
    using enum eOzmMSGPlayer;
    return {card.integer(Grade), card.integer(Enhance), card.integer(Level)};
}

GrowthView::GrowthView() {
    on("OnClickApply", &GrowthView::OnClickApply);
    on("OnPopupOK", &GrowthView::OnPopupOK);
}

OzmPanelPlayer& GrowthView::screen() const {
    return *object().getInParents<OzmPanelPlayer>();
}

// Ignores the answers to other questions, and a confirmation that comes when the target card is
// gone.
void GrowthView::OnPopupOK(int handle) {
    if (handle == kContinueHandle && OzmPanelPlayer::GetTargetCard()) sendRequest();
}

}  // namespace ozm
