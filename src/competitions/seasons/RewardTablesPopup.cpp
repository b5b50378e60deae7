/*
 * Drives a popup with titles on one side and the chosen title's rewards on the other. Derived
 * classes supply the rows; this base decides when to build them and which title starts out
 * selected.
 */
#include "competitions/seasons/RewardTablesPopup.hpp"

#include "competitions/seasons/SeasonTexts.hpp"
#include "ui/Controls.hpp"

namespace ozm {

void OzmCtrlItemLeagueList::SetData(const sDataLumenLeague& data, bool bIsMyLumenLeague) {
    show(localText("leaguename", data.szKeyLeagueName), bIsMyLumenLeague);
}

void OzmCtrlItemLeagueList::SetData_Challenge(const sDataChallengeReward& data, bool bIsMyArea) {
    show(localText("group", data.szKeyGroupName), bIsMyArea);
}

void OzmCtrlItemLeagueList::show(const std::string& title, bool isMine) {
    m_lblTitle->setText(isMine ? highlighted(title) : title);
    // Hidden by alpha alone, so the widget stays active.
    m_sprCheck->setAlpha(isMine ? 1 : 0);
}

RewardTablesPopup::RewardTablesPopup() {
    on("OnClickTitle", &RewardTablesPopup::OnClickTitle);
}

void RewardTablesPopup::openAfresh() {
    open();
    // Set before the update is reserved, as UpdateControl does nothing without it.
    bUpdated = true;
    reserveUpdate();
}

void RewardTablesPopup::UpdateControl() {
    // Reads and clears the flag at once, so later updates keep the lists and the selection.
    if (!std::exchange(bUpdated, false)) return;

    m_ctrlViewTitle->DeleteAllItem();
    m_ctrlViewReward->DeleteAllItem();
    const std::optional<int> selected = addTitles(*m_ctrlViewTitle);
    m_ctrlViewTitle->checkbox().Init(selected.value_or(-1));
    // Without a selected title the rewards stay empty.
    if (!selected) return;

    OnClickTitle(*selected);
    OzmGridController::ArrangeAndPositioningGrid(*m_ctrlViewTitle, m_ctrlViewTitle->GetListItem(*selected));
}

void RewardTablesPopup::OnClickTitle(int index) {
    m_ctrlViewReward->DeleteAllItem();
    addRewards(*m_ctrlViewReward, index);
}

}  // namespace ozm
