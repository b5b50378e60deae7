/*
 * Lists the squad presets and lets the user preview, choose, add and delete them. Two numbers
 * drive it: m_squadCurEdit is the preset shown on the squad screen, and m_iCurSquad the one to
 * return to when the popup closes. A tap changes the first, and confirming copies it into the
 * second.
 */
#include "squad/screen/OzmCtrlPopupSquadList.hpp"

#include "foundation/rules/Constants.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/card/CardLooks.hpp"
#include "squad/screen/OzmPanelSquad.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

SquadPresets& presets() {
    return OzmDataManager::inst().squadPresets;
}

std::string instructionName(const sDataSquadItem& preset, eTeamInstruction kind) {
    return localText("instruction", instructionKey(kind, preset.m_mTactics[toInt(kind)]));
}

}  // namespace

void OzmCtrlItemSquad::SetData(int order, bool isEntries) {
    m_lblName->setText(formatText(isEntries ? "{0} ({1})" : "{0}", order + 1, localText("label", "select")));
    m_trmDelete->setActive(!isEntries);

    const sDataSquadItem& preset = presets().GetSquadAtList(order);
    m_lblTactics->setText(formatText("{0} · {1}", instructionName(preset, eTeamInstruction::Attack),
                                     instructionName(preset, eTeamInstruction::Defense)));
    for (const auto& [cardId, slot] : preset.m_mPlayer) {
        // The small pitch has dots for starters alone; substitutes in the preset are passed over.
        if (!isStarter(slot)) continue;
        const auto position =
            OzmClubManager::inst().GetPlayerbyPlayerID(cardId).as<eOzmPosition>(eOzmMSGPlayer::Position);
        Widget& dot = part(formatText("dot{0}", toInt(slot))).as<Widget>();
        dot.setColor(positionColor(position));
        dot.surface.border = kWhite;
    }
}

OzmCtrlPopupSquadList::OzmCtrlPopupSquadList() {
    on("OnClickSquadList", &OzmCtrlPopupSquadList::OnClickSquadList);
    on("OnClickSelect", &OzmCtrlPopupSquadList::OnClickSelect);
    on("OnClickAdd", &OzmCtrlPopupSquadList::OnClickAdd);
    on("OnClickDelete", &OzmCtrlPopupSquadList::OnClickDelete);
}

void OzmCtrlPopupSquadList::SetDataSquadList() {
    // Remembers the preset edited on opening, so that closing without a choice restores it.
    m_iCurSquad = presets().m_squadCurEdit;
    m_btnSelect->setEnabled(false);
    open();
}

void OzmCtrlPopupSquadList::UpdateControl() {
    const int edited = presets().m_squadCurEdit;
    // Rows are rebuilt from scratch, because a deletion shifts the numbers of the presets behind
    // it.
    m_ctrlView->DeleteAllItem();
    for (int number = 0; number < presets().count(); ++number)
        m_ctrlView->add<OzmCtrlItemSquad>(number).SetData(number, number == edited);
    m_ctrlView->select(edited);
    if (Widget* row = m_ctrlView->find<Widget>(edited)) m_ctrlView->scrollView().reveal(*row);
    m_btnAdd->setEnabled(presets().count() < OzmGlobal::m_squadMaxCnt);
}

void OzmCtrlPopupSquadList::UpdateSquad(int number) {
    // exchange stores the new number and returns the old one, so the squad screen is refreshed
    // only on a real change.
    if (std::exchange(presets().m_squadCurEdit, number) != number)
        OzmPanelManager::GetPanel<OzmPanelSquad>().OnUpdateSquad();
}

void OzmCtrlPopupSquadList::OnClickSquadList(int number) {
    if (number != m_iCurSquad) m_btnSelect->setEnabled(true);
    UpdateSquad(number);
}

void OzmCtrlPopupSquadList::OnClickSelect() {
    // Must come before close, since onDisable goes back to m_iCurSquad and would otherwise undo
    // the choice.
    m_iCurSquad = presets().m_squadCurEdit;
    close();
}

void OzmCtrlPopupSquadList::OnClickAdd() {
    presets().AddSquad();
    // Adopts whichever preset is being edited after the addition, so closing does not leave it.
    m_iCurSquad = presets().m_squadCurEdit;
    OzmPanelManager::GetPanel<OzmPanelSquad>().OnUpdateSquad();
    reserveUpdate();
}

void OzmCtrlPopupSquadList::OnClickDelete(int number) {
    // A preset that was only tapped may be the very one that goes.
    UpdateSquad(m_iCurSquad);
    presets().DeleteSquad(number);
    // Presets behind the deleted one move up: with 3 current and 1 deleted, the same preset is now
    // number 2.
    if (number < m_iCurSquad) --m_iCurSquad;
    UpdateSquad(m_iCurSquad);
    reserveUpdate();
}

}  // namespace ozm
