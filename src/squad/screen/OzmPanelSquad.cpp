/*
 * Runs the squad editing screen, drawing the edited preset on the pitch and the remaining cards in
 * the list. Clicks choose a source and then a destination in the card manager; the moves that
 * follow update its slots and the preset together, and the save button follows its
 * m_bChangedLineup. Edits stay local until OnClickSaveSquadAll sends them. Going back with unsaved
 * changes asks first, and the popup's answer returns through OnPopupOK or OnPopupCancel.
 */
#include "squad/screen/OzmPanelSquad.hpp"

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardDetailView.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/screen/OzmCtrlPopupSquadList.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

// The handles tell OnPopupOK and OnPopupCancel which question was answered.
constexpr int kSubstitutionHandle = 0;
constexpr int kSaveHandle = 4;
constexpr int kCaptainMission = 5002;
constexpr float kAutoSquadSeconds = 1;

OzmCardManager& manager() {
    return OzmCardManager::inst();
}

void leave() {
    OzmCtrlManager::GetCtrl<OzmCtrlBackButton>().Back();
}

bool isListed(const OzmCtrlCard* card) {
    return card && card->GetDisCardType() == eDisplayCardType::List;
}

}  // namespace

OzmPanelSquad::OzmPanelSquad() {
    on("OnClickCard", &OzmPanelSquad::OnClickCard);
    on("OnClickField", &OzmPanelSquad::clearSelection);
    on("OnClickDetailView", &OzmPanelSquad::OnClickDetailView);
    on("OnClickSwap", &OzmPanelSquad::OnClickSwap);
    on("OnSwapCard", &OzmPanelSquad::OnSwapCard);
    on("OnMoveField", &OzmPanelSquad::OnMoveField);
    on("OnClickSquadSelect", &OzmPanelSquad::OnClickSquadSelect);
    on("OnClickAutoSquad", &OzmPanelSquad::OnClickAutoSquad);
    on("OnClickSaveSquadAll", &OzmPanelSquad::OnClickSaveSquadAll);
    on("OnPopupOK", &OzmPanelSquad::OnPopupOK);
    on("OnPopupCancel", &OzmPanelSquad::OnPopupCancel);
    on("OnClickTactics", &OzmPanelSquad::OnClickTactics);
    on("OnClickStrategyAttack", &OzmPanelSquad::OnClickStrategyAttack);
    on("OnClickStrategyDefense", &OzmPanelSquad::OnClickStrategyDefense);
    on("OnClickSetPieces", &OzmPanelSquad::OnClickSetPieces);
    on("OnClickEditComplete", &OzmPanelSquad::OnClickEditComplete);
}

SquadPresets& OzmPanelSquad::presets() {
    return OzmDataManager::inst().squadPresets;
}

// The place in the array is the role, so a card with several roles gets the first: in {7, 12, 12},
// card 12 yields role 1.
eOzmRolePos OzmPanelSquad::GetRollPos(int cardId, const Roles& holders) {
    const auto held = std::ranges::find(holders, cardId);
    return held == holders.end() ? eOzmRolePos::None : static_cast<eOzmRolePos>(held - holders.begin());
}

// Drawing

void OzmPanelSquad::onEnable() {
    OzmPanel::onEnable();
    // Each visit starts from the saved preset, whichever was being edited before.
    presets().m_squadCurEdit = presets().m_squadSaved;
    manager().m_bChangedJustProperty = false;
    m_playerList->OnEnableSort();
    m_btnSquad->setActive(!OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic));
    m_trmAutoSquadNotics->setActive(false);
    showView(eMode::Base);
}

void OzmPanelSquad::onDisable() {
    manager().clearSelection();
}

void OzmPanelSquad::OnUpdateCard() {
    const bool keepsPlaces = manager().bChangedJustProperty();
    // Fetched before clearSelection empties the manager's selection, so that the same card can be
    // selected again at the end.
    const Handle<OzmCtrlCard> source = keepsPlaces ? manager().m_srcPlayer : nullptr;
    clearSelection();
    if (!keepsPlaces) {
        closeDetailView();
        m_playerList->scrollToStart();
    }

    // The slots must be read from the preset before the list and pitch are drawn, as both depend
    // on them. Rows of cards already in the squad are then hidden.
    manager().takeSlotsFromPreset();
    m_playerList->fill(object());
    for (OzmCtrlCard* row : m_playerList->m_ctrlView->rows<OzmCtrlCard>())
        row->setActive(!isInSquad(row->GetFormation()));
    fillPitch();
    if (m_curMode == eMode::Setpiece) fillSetPieceFields();
    OnUpdatePanel();

    // A source whose row has just been hidden is not selected again. Otherwise OnClickCard
    // rebuilds the marks, as the cleared manager sees the card as new.
    if (!source || !source->isActive()) return;
    source->select();
    OnClickCard();
}

void OzmPanelSquad::OnUpdatePanel() {
    m_bInit = false;
    m_playerList->showCount();
    m_lblCurSet->setText(std::to_string(presets().m_squadCurEdit + 1));
    UpdateButtonControls();
}

void OzmPanelSquad::fillPitch() {
    const std::vector<eOzmFormation>& slots = manager().m_listFMT;
    for (OzmCtrlFieldItem* slot : m_pitch->slots()) {
        // The list of slots is ordered by card index, so the place where a slot is found
        // identifies its card: a match in the third entry means index 2.
        const auto holder = std::ranges::find(slots, static_cast<eOzmFormation>(slot->number()));
        if (holder == slots.end()) {
            slot->clear();
        } else {
            putCard(*m_pitch, slot->number(), static_cast<int>(holder - slots.begin()),
                    presets().edited().m_mRole);
        }
    }
}

void OzmPanelSquad::putCard(OzmCtrlField& field, int slot, int index, const Roles& holders) {
    const int cardId = OzmClubManager::inst().GetPlayerbyIndex(index).integer(eOzmMSGPlayer::ID);
    OzmCtrlCard* present = field.slot(slot).GetCard();
    // A card that already shows this player is kept, which lets a selection on the pitch outlive a
    // redraw. Any other is replaced, so pointers to it must not be used afterwards.
    OzmCtrlCard& card = present && present->GetID() == cardId ? *present : field.addCard(slot);
    card.m_myRollPos = GetRollPos(cardId, holders);
    card.SetPlayerData(eDisplayCardType::Slot, index, object(), m_playerList->m_ctrlView);
}

void OzmPanelSquad::UpdateRollPosition() {
    for (OzmCtrlCard* card : m_pitch->cards())
        card->SetRollPosition(GetRollPos(card->GetID(), presets().edited().m_mRole));
}

void OzmPanelSquad::UpdateButtonControls() {
    m_btnSave->setEnabled(manager().m_bChangedLineup);
    // The tutorial moves on at the first change only, because the step has then left None.
    if (manager().m_bChangedLineup && tutorialStep == Lesson::None) {
        tutorialStep = Lesson::Changed;
        OzmTutorialManager::inst().AddStep();
    }
}

void OzmPanelSquad::OnUpdateSquad() {
    manager().m_bChangedLineup = true;
    // Makes OnUpdateCard treat this as a new line-up: it closes the detail view, drops the
    // selection and scrolls the list to its start.
    manager().m_bChangedJustProperty = false;
    manager().UpdateSort();
}

// Selecting and moving cards

void OzmPanelSquad::clearSelection() {
    manager().clearSelection();
    m_playerList->m_ctrlView->checkbox().ClearSelected();
    m_squad->FocusClear();
    m_ctrlTrash->setActive(false);
}

void OzmPanelSquad::closeDetailView() {
    if (OzmCtrl* view = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupDetail)) view->object().send("OnClickExit");
}

void OzmPanelSquad::OnClickCard() {
    OzmCtrlCard* card = m_playerList->selectedCard();
    // Choosing the same source again changes nothing, unless a destination is pending that has to
    // be dropped.
    if (card == manager().m_srcPlayer && !manager().m_destPlayer) return;
    OzmCardManager::SetPlayer(manager().m_srcPlayer, card);
    // The destination must be cleared before FocusEnable, which reads it to decide whether a
    // listed card may offer swaps.
    OzmCardManager::ClearPlayer(manager().m_destPlayer);
    m_squad->FocusEnable();
    // The trash appears just for a card that stands on the set-piece field.
    m_ctrlTrash->setActive(m_ctrlSetPiecesDestField->holds(card));
    if (OzmCtrlManager::isShown(eCtrl::PopupDetail)) OnClickDetailView();
}

void OzmPanelSquad::OnClickDetailView() {
    auto* view = dynamic_cast<CardDetailView*>(OzmCtrlManager::GetCtrl(eCtrl::PopupDetail));
    if (view && manager().m_srcPlayer) view->SetDetailData(*manager().m_srcPlayer, eDetailPopupType::Squad);
}

void OzmPanelSquad::OnClickSwap() {
    const OzmCtrlCard* source = manager().m_srcPlayer;
    if (!isListed(source)) return;
    if (source->GetFormation() == eOzmFormation::TrainingCamp) return toast("onlyReserve");
    OnSwapCard();
}

void OzmPanelSquad::OnSwapCard() {
    if (m_curMode == eMode::Setpiece) return OnMoveSetPiecesField();
    OzmCtrlCard* source = manager().m_srcPlayer;
    // The source is the card chosen earlier; the list's current selection is now the destination.
    // A missing card, one outside the pitch or the source itself cancels the swap.
    OzmCtrlCard* destination = m_playerList->selectedCard();
    if (!source || !m_pitch->holds(destination) || destination == source) return clearSelection();

    // Set before IsSwapEnable, which reads both cards from the manager.
    OzmCardManager::SetPlayer(manager().m_destPlayer, destination);
    if (!m_squad->IsSwapEnable()) return clearSelection();
    if (isListed(source)) {
        // Only the marks go. The source and destination stay selected while the popup is open,
        // because substitute needs them after OK.
        m_squad->FocusClear();
        // Names are escaped so that characters in them are not taken as markup in the question.
        const std::string question = localText("popupMsg", "substitution", escapeMarkup(source->GetName()),
                                               escapeMarkup(destination->GetName()));
        return OzmCtrlManager::ActivePopup(kSubstitutionHandle, &object(), ePopupType::Func, question,
                                           localText("label", "substitution"), "squad/icon_substitution");
    }

    // Roles are settled while both cards still have their old slots, since the rule depends on who
    // starts.
    ChangeRollPos(*source, *destination);
    source->SwapParent(*destination);
    destination->PlayAnimation();
    storeSlot(*source);
    storeSlot(*destination);
    clearSelection();
    UpdateButtonControls();
}

void OzmPanelSquad::substitute() {
    OzmCtrlCard* incoming = manager().m_srcPlayer;
    const OzmCtrlCard* outgoing = manager().m_destPlayer;
    // The local pointers are taken first, as this empties the manager's selection.
    clearSelection();
    if (!incoming || !outgoing) return;

    ChangeRollPos(*incoming, *outgoing);
    manager().SwapFMT(incoming->GetIndex(), outgoing->GetIndex());
    storeSlot(*incoming);
    storeSlot(*outgoing);

    incoming->setActive(false);
    // The outgoing card's ID is needed here, before fillPitch may destroy that card while putting
    // the newcomer on its slot.
    if (OzmCtrlCard* row = m_playerList->GetCard(outgoing->GetID())) row->setActive(true);
    fillPitch();
    // The incoming card is the list row. The one to animate is its new counterpart on the pitch,
    // found through the slot it has just received.
    m_pitch->slot(toInt(incoming->GetFormation())).GetCard()->PlayAnimation();
    UpdateButtonControls();
}

void OzmPanelSquad::OnMoveField() {
    if (m_curMode == eMode::Setpiece) return OnMoveSetPiecesField();
    // A successful move guarantees a source. Its slot must be stored before clearSelection lets go
    // of it.
    if (m_squad->moveSourceToSelectedSlot()) storeSlot(*manager().m_srcPlayer);
    clearSelection();
    UpdateButtonControls();
}

void OzmPanelSquad::storeSlot(const OzmCtrlCard& card) {
    presets().SetSquadFormation(card.GetID(), card.GetFormation());
}

/// The captain, the target man and the playmaker hand their roles to whoever replaces them. Set pieces stay
/// with their takers.
void OzmPanelSquad::ChangeRollPos(const OzmCtrlCard& source, const OzmCtrlCard& destination) {
    // Two starters both stay on the pitch, so neither gives up a role.
    if (isStarter(source.GetFormation()) && isStarter(destination.GetFormation())) return;
    for (const eOzmRolePos role : {eOzmRolePos::Captain, eOzmRolePos::Striker, eOzmRolePos::PlayMaker}) {
        // Read once, so that handing the role over in the first check cannot trigger the second
        // and hand it back. If 7 replaces captain 12, the captain becomes 7 and stays so.
        const int holder = presets().GetSquadRolls(role);
        if (holder == destination.GetID()) presets().SetSquadRolls(role, source.GetID());
        // A source from outside the squad passes on no role that the preset may still hold for it.
        if (holder == source.GetID() && isInSquad(source.GetFormation()))
            presets().SetSquadRolls(role, destination.GetID());
    }
    UpdateRollPosition();
}

// The main buttons

void OzmPanelSquad::OnClickSquadSelect() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupSquadList>().SetDataSquadList();
}

void OzmPanelSquad::OnClickAutoSquad() {
    closeDetailView();
    clearSelection();
    startRoutine("StartAutoSquad", StartAutoSquad());
}

/// Each slot keeps the first role of the card that it held.
Routine OzmPanelSquad::StartAutoSquad() {
    m_trmAutoSquadNotics->setActive(true);
    co_await seconds(kAutoSquadSeconds);

    // Taken before the line-up changes, because fillPitch can replace these cards. If the card on
    // DF1 was captain, whoever stands there afterwards becomes captain, so the slot must still be
    // filled.
    std::vector<std::pair<eOzmFormation, eOzmRolePos>> roleOfSlot;
    for (const OzmCtrlCard* card : m_pitch->cards())
        roleOfSlot.emplace_back(card->GetFormation(), card->GetRollPosition());
    manager().AutoSquad();
    fillPitch();
    for (const auto& [slot, role] : roleOfSlot) {
        if (role != eOzmRolePos::None)
            presets().SetSquadRolls(role, m_pitch->slot(toInt(slot)).GetCard()->GetID());
    }
    UpdateRollPosition();
    m_trmAutoSquadNotics->setActive(false);
}

bool OzmPanelSquad::OnClickSaveSquadAll() {
    const std::vector<OzmCtrlCard*> cards = m_pitch->cards();
    // Just a complete squad is sent. The check also keeps the copies below within their fixed-size
    // arrays.
    if (cards.size() != OzmGlobal::iSquadPlayer) {
        toast("squadNotSent");
        return false;
    }
    std::array<int, OzmGlobal::iSquadPlayer> ids;
    std::array<int, OzmGlobal::iSquadPlayer> slots;
    // Both arrays follow the order of cards, so equal places in them describe the same card.
    std::ranges::transform(cards, ids.begin(), &OzmCtrlCard::GetID);
    std::ranges::transform(cards, slots.begin(),
                           [](const OzmCtrlCard* card) { return toInt(card->GetFormation()); });

    toast("save");
    OzmWebServer& server = OzmWebServer::inst();
    if (presets().GetSquadRolls(eOzmRolePos::Captain) != 0)
        server.RequestMissionTutorialClear(kCaptainMission);
    server.RequestSaveSquad(ids, slots, presets().GetSquadTactics(eTeamInstruction::Attack),
                            presets().GetSquadTactics(eTeamInstruction::Defense), presets().edited().m_mRole);
    // Done before the buttons are updated, so that they show the saved state. The server's reply
    // comes later and goes to the card manager.
    manager().markSaved();
    UpdateButtonControls();
    closeDetailView();
    if (tutorialStep == Lesson::Changed) {
        tutorialStep = Lesson::Saved;
        OzmTutorialManager::inst().AddStep();
    }
    // Means that the request was sent, not that the server accepted it.
    return true;
}

// Leaving

bool OzmPanelSquad::interceptBack() {
    // Returning true means that the back was used up here. Outside the base mode it discards the
    // mode's edits and stays on the screen.
    if (m_curMode != eMode::Base) {
        OnClickEditComplete(Edits::Discard);
        return true;
    }
    // One back closes one thing: the card's detail, and only then the screen.
    if (OzmCtrlManager::isShown(eCtrl::PopupDetail)) {
        closeDetailView();
        return true;
    }
    // Without changes the screen may close at once. Otherwise the popup decides, and its handlers
    // call leave themselves.
    if (!manager().m_bChangedLineup) return false;
    OzmCtrlManager::ActivePopup(kSaveHandle, &object(), ePopupType::Confirm, localText("popupMsg", "saveOK"));
    return true;
}

void OzmPanelSquad::OnPopupOK(int handle) {
    if (handle == kSubstitutionHandle) return substitute();
    // An incomplete squad makes the save fail, and the screen then stays open for the user to
    // finish it.
    if (handle != kSaveHandle || !OnClickSaveSquadAll()) return;
    manager().m_bChangedJustProperty = false;
    leave();
}

void OzmPanelSquad::OnPopupCancel(int handle) {
    // Also ends a refused substitution, whose two cards were still selected.
    clearSelection();
    if (handle != kSaveHandle) return;
    // The card manager's next refresh reads the presets anew, which drops the edits.
    manager().m_bChangedLineup = false;
    presets().m_squadCurEdit = presets().m_squadSaved;
    OzmClubManager::inst().m_cMyPlayerList.SetDirty();
    leave();
}

}  // namespace ozm
