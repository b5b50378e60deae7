// The squad screen's tactics view and set-piece view.

#include "server/OzmClubManager.hpp"
#include "squad/card/CardLooks.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/screen/OzmPanelSquad.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kMainRoleIsVacant = 52;

}  // namespace

// The working copies are loaded from the preset on each switch, so whatever was not committed
// before this call is lost. That is how Edits::Discard works: it goes straight back to the base
// view.
void OzmPanelSquad::showView(eMode mode) {
    m_curMode = mode;
    m_tempTactics = presets().edited().m_mTactics;
    m_tempRoleID = presets().edited().m_mRole;
    closeDetailView();
    clearSelection();

    m_btnMain->setActive(mode == eMode::Base);
    m_bench->setActive(mode == eMode::Base);
    m_playerList->SetHide(mode != eMode::Base);
    m_pitch->setActive(mode != eMode::Setpiece);
    m_subTactics->setActive(mode == eMode::Tactice);
    m_subSetPieces->setActive(mode == eMode::Setpiece);
    UpdateRollPosition();
    UpdateButtonControls();
}

// A commit has to write both copies before showView, which overwrites them from the preset. The
// message about a vacant role comes after the commit and does not hold it back; id 0 stands for no
// holder.
void OzmPanelSquad::OnClickEditComplete(Edits edits) {
    if (edits == Edits::Commit) {
        presets().edited().m_mTactics = m_tempTactics;
        presets().edited().m_mRole = m_tempRoleID;
        if (const eOzmRolePos vacant = GetRollPos(0, m_tempRoleID);
            vacant != eOzmRolePos::None && vacant <= eOzmRolePos::PlayMaker)
            OzmCtrlManager::ActiveMessage(formatText("({0})", localText("clientMsg", kMainRoleIsVacant)));
    }
    showView(eMode::Base);
}

// showView comes first because it loads m_tempTactics. Passing the stored choices through the
// click handlers then sets up arrows and notes by the same path as a click.
void OzmPanelSquad::OnClickTactics() {
    showView(eMode::Tactice);
    OnClickStrategyAttack(presets().GetSquadTactics(eTeamInstruction::Attack));
    OnClickStrategyDefense(presets().GetSquadTactics(eTeamInstruction::Defense));
}

void OzmPanelSquad::chooseInstruction(eTeamInstruction kind, int choice) {
    // The flag is raised only by a real change: with 2 in the working copy, choosing 2 leaves it
    // alone and choosing 3 sets it.
    if (std::exchange(m_tempTactics[toInt(kind)], choice) != choice)
        OzmCardManager::inst().m_bChangedLineup = true;
    m_squad->showInstruction(kind, choice);

    const bool attacks = kind == eTeamInstruction::Attack;
    const auto& arrows = attacks ? m_trmTacticsArrowsOffen : m_trmTacticsArrowsDefen;
    for (int i = 0; i < std::ssize(arrows); ++i) arrows[i]->setActive(i == choice);
    (attacks ? m_lblAttackNote : m_lblDefenseNote)
        ->setText(localText("instructionNote", instructionKey(kind, choice)));
    UpdateButtonControls();
}

void OzmPanelSquad::OnClickSetPieces() {
    showView(eMode::Setpiece);
    // The starters are cleared on opening but not in fillSetPieceFields, which also runs after
    // each move and puts the same starters back on their slots.
    m_ctrlSetPiecesSrcField->DeleteAllItem();
    fillSetPieceFields();
}

/// A role whose holder does not start shows as vacant.
void OzmPanelSquad::fillSetPieceFields() {
    m_ctrlSetPiecesDestField->DeleteAllItem();
    const CPlayerList& cards = OzmClubManager::inst().m_cMyPlayerList;
    for (int index = 0; index < cards.size(); ++index) {
        const int cardId = cards[index].integer(eOzmMSGPlayer::ID);
        const eOzmFormation slot = presets().GetSquadFormation(cardId);
        if (!isStarter(slot)) continue;
        putCard(*m_ctrlSetPiecesSrcField, toInt(slot), index, m_tempRoleID);
        // The loop runs on after a match, since one player may hold several roles and then appears
        // once for each.
        for (int role = 0; role < std::ssize(m_tempRoleID); ++role) {
            if (m_tempRoleID[role] == cardId) putCard(*m_ctrlSetPiecesDestField, role, index, m_tempRoleID);
        }
    }
}

// Rebuilds the role ids from the cards on the role field, with the dragged card standing in for
// whatever the target slot held. An empty slot writes 0, even if its role had a holder who does
// not start. Dropping on the trash compares card objects and not ids, so another role of the same
// player keeps its own card.
void OzmPanelSquad::OnMoveSetPiecesField() {
    OzmCtrlField& roles = *m_ctrlSetPiecesDestField;
    OzmCtrlCard* dragged = OzmCardManager::inst().m_srcPlayer;
    // Read before the selection is cleared below, which would lose it.
    const OzmCtrlFieldItem* target = roles.selectedSlot();
    roles.m_checkbox->setSelected(nullptr);
    clearSelection();
    if (!dragged || !target) return;

    for (int role = 0; role < std::ssize(m_tempRoleID); ++role) {
        const OzmCtrlCard* holder = roles.slot(role).GetCard();
        if (&roles.slot(role) == target) holder = dragged;
        if (target == m_ctrlTrash && holder == dragged) holder = nullptr;
        m_tempRoleID[role] = holder ? holder->GetID() : 0;
    }
    // Refilling must wait until the loop is done, because it empties the field whose cards the
    // loop reads. For the same reason the target is asked for its card again afterwards.
    fillSetPieceFields();
    if (OzmCtrlCard* placed = target->GetCard()) placed->PlayAnimation();
    OzmCardManager::inst().m_bChangedLineup = true;
}

}  // namespace ozm
