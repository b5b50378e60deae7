/*
 * Runs a card list, the details of one target card, and four growth modes that use other cards on
 * that target. The target is kept as an ID and looked up in the club at each use, so refreshed
 * data is picked up and a card that is gone gives null. SetMode switches the view and the list
 * filter, OnClickCard then either moves the target or hands a material to the open view, and
 * OnUpdateCard brings rows, target and buttons back in line when the cards change.
 */
#include "development/growth/OzmPanelPlayer.hpp"

#include <algorithm>

#include "development/growth/OzmCtrlPopupAddup.hpp"
#include "development/growth/OzmCtrlPopupCombine.hpp"
#include "development/growth/OzmCtrlPopupEnhance.hpp"
#include "development/growth/OzmCtrlPopupExpAdd.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardChecks.hpp"
#include "squad/card/CardDetailView.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/card/OzmCtrlPlayerList.hpp"
#include "tutorial/TutorialStages.hpp"
#include "ui/Controls.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr int kCardIsLocked = 69;
constexpr float kBuffDelay = 0.5f;

// What SetMode and OnClickHelp look up for a mode. The table is indexed with the enum's number, so
// its rows must keep the order of eGrowthMode, Base first.
struct ModeSetup {
    eCardSortPos filter;
    /// Says why the list is empty.
    const char* emptyText;
    eTutorialStage help;
    std::optional<eOzmBuffEventID> event = {};
};

/// By eGrowthMode.
constexpr std::array<ModeSetup, 5> kModes{{
    {eCardSortPos::All, "player/noCards", eTutorialStage::Player},
    {eCardSortPos::ExceptEXP, "growth/noAddupMaterial", eTutorialStage::PlayerSynthesis,
     eOzmBuffEventID::PlayerAddup},
    {eCardSortPos::ExceptSquad, "growth/noEnhanceMaterial", eTutorialStage::PlayerEnchance},
    {eCardSortPos::ExceptSquad, "growth/noCombineMaterial", eTutorialStage::PlayerCombine,
     eOzmBuffEventID::PlayerCombine},
    {eCardSortPos::ExceptJoker, "growth/noTransferMaterial", eTutorialStage::PlayerEXP},
}};

bool isLocked(const CPlayer& card) {
    return card.integer(eOzmMSGPlayer::Locking) != 0;
}

// Decides whether a mode's button is open for the target. Only Combine looks at the preset flag. A
// limit that has been reached closes its mode: a card whose level equals MaxLevel is refused for
// ExpAdd.
bool canGrow(const CPlayer& card, eGrowthMode mode, bool isInPreset) {
    const auto type = card.as<eOzmCardType>(eOzmMSGPlayer::CardType);
    const auto slot = card.as<eOzmFormation>(eOzmMSGPlayer::Formation);
    const auto [grade, enhance, level] = standingOf(card);
    const bool isNormal = type == eOzmCardType::Normal;
    switch (mode) {
        case eGrowthMode::Addup:
            return isNormal && slot != eOzmFormation::TrainingCamp && grade < OzmGlobal::iMaxPlayerGrade;
        case eGrowthMode::Enhance: return enhance < OzmGlobal::enhanceLimit(type, grade);
        case eGrowthMode::Combine: return isNormal && slot == eOzmFormation::Reserve && !isInPreset;
        case eGrowthMode::ExpAdd: return level < card.integer(eOzmMSGPlayer::MaxLevel);
        default: return true;
    }
}

}  // namespace

// Each growth part is bound twice, by its own type for outside callers and as a GrowthView in
// m_growths for the loops here. Base has no entry there, so currentView gives null for it.
OzmPanelPlayer::OzmPanelPlayer()
    : m_ctrlPopupAddup(part("addup")),
      m_ctrlPopupEnhance(part("enhance")),
      m_ctrlPopupCombine(part("combine")),
      m_ctrlPopupExpAdd(part("transfer")),
      m_growths{{eMode::Addup, part("addup"), part("btnAddup")},
                {eMode::Enhance, part("enhance"), part("btnEnhance")},
                {eMode::Combine, part("combine"), part("btnCombine")},
                {eMode::ExpAdd, part("transfer"), part("btnTransferExp")}},
      m_playerList(part("playerList")),
      m_lblNoCards(part("playerList/lblNote")) {
    on("SetMode", &OzmPanelPlayer::SetMode);
    on("OnClickCard", &OzmPanelPlayer::OnClickCard);
    on("OnClickExit", &OzmPanelPlayer::OnClickExit);
    on("OnClickHelp", &OzmPanelPlayer::OnClickHelp);
}

const CPlayer* OzmPanelPlayer::GetTargetCard() {
    return OzmClubManager::inst().findPlayer(OzmPanelManager::GetPanel<OzmPanelPlayer>().m_targetID);
}

void OzmPanelPlayer::SetTargetCard(int playerID) {
    OzmPanelManager::GetPanel<OzmPanelPlayer>().m_targetID = playerID;
}

void OzmPanelPlayer::onEnable() {
    OzmPanel::onEnable();
    // Drops a target that was set earlier, so SetTargetCard has to be called after the screen is
    // enabled.
    m_targetID = 0;
    m_playerList->scrollToStart();
    SetMode(eMode::Base);
}

GrowthView* OzmPanelPlayer::currentView() const {
    const auto growth = std::ranges::find(m_growths, m_curMode, &Growth::mode);
    return growth == m_growths.end() ? nullptr : growth->view.get();
}

void OzmPanelPlayer::SetMode(eMode mode) {
    const CPlayer* target = GetTargetCard();
    // Base passes even when it is already the mode, because onEnable relies on that for its reset.
    // A growth mode needs a target, which also makes the dereferences below valid.
    if (mode != eMode::Base && (!target || mode == m_curMode)) return;
    if (mode == eMode::Combine && isLocked(*target)) return toast(kCardIsLocked);

    // Must be set before UpdateControls, which enables and styles the buttons by it.
    m_curMode = mode;
    m_baseView->setActive(mode == eMode::Base);
    for (const Growth& growth : m_growths) {
        growth.view->ClearCard();
        growth.view->setActive(growth.mode == mode);
    }
    UpdateControls();

    const ModeSetup& setup = kModes.at(toInt(mode));
    m_lblNoCards->setTextKey(setup.emptyText);
    if (mode == eMode::Base) return m_playerList->OnEnableSort();

    currentView()->SetData(*target);
    m_playerList->UpdateForceSortPos(setup.filter);
    m_playerList->scrollToStart();
    if (setup.event && OzmClubManager::inst().IsEnableBuff(*setup.event)) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().SetPopupEventBuff(*setup.event, kBuffDelay);
    }
}

void OzmPanelPlayer::UpdateControls() {
    const CPlayer* target = GetTargetCard();
    for (const Growth& growth : m_growths) {
        const bool isCurrent = growth.mode == m_curMode;
        // The current mode's button stays enabled even when the target has just reached that
        // mode's limit.
        growth.button->setEnabled(isCurrent || (target && canGrow(*target, growth.mode, m_isTargetInPreset)));
        growth.button->setStyle(isCurrent ? "currentMode" : "otherMode");
    }
}

// Catches up in one of three ways. A growth mode keeps its target and gets the fresh record; in
// the base mode a change of properties alone keeps the selected row; otherwise UpdateTarget finds
// the row from the remembered ID.
void OzmPanelPlayer::OnUpdateCard() {
    const bool hasSameRows = OzmCardManager::inst().bChangedJustProperty();
    m_playerList->fill(object());
    m_playerList->showCount();

    OzmCtrlCard* checked = m_playerList->selectedCard();
    if (GrowthView* view = currentView()) {
        if (const CPlayer* target = GetTargetCard()) view->SetData(*target);
        showMaterials();
    } else if (hasSameRows && checked) {
        checked->select();
        chooseTarget(*checked);
    } else {
        UpdateTarget();
    }
    // Needed even after chooseTarget, which can return before it refreshes the buttons.
    UpdateControls();
}

void OzmPanelPlayer::OnUpdatePanel() {
    m_playerList->showCount();
}

void OzmPanelPlayer::UpdateTarget() {
    OzmCtrlList& list = *m_playerList->m_ctrlView;
    const std::vector<OzmCtrlCard*> rows = list.rows<OzmCtrlCard>();
    if (rows.empty()) {
        m_targetID = 0;
    } else {
        OzmCtrlCard* targetRow = m_playerList->GetCard(m_targetID);
        OzmCtrlCard& row = targetRow ? *targetRow : *rows.front();
        row.select();
        // If the remembered target has no row, the first row is highlighted but the target stays.
        // Only an ID of 0 lets the first row become the target.
        if (targetRow || m_targetID == 0) chooseTarget(row);
        OzmGridController::ArrangeAndPositioningGrid(list, &row.object());
    }
    m_ctrlPopupDetail->setActive(m_targetID != 0);
    m_noTarget->setActive(m_targetID == 0);
}

void OzmPanelPlayer::chooseTarget(OzmCtrlCard& card) {
    // A card whose formation is above Reserve is not taken as the target; the earlier target and
    // its details stay.
    if (card.GetFixedFormation() > eOzmFormation::Reserve) return;
    m_targetID = card.GetID();
    m_isTargetInPreset = card.m_bSubLineup;
    m_noTarget->setActive(false);
    m_ctrlPopupDetail->setActive(true);
    for (CardDetailView* detail : m_ctrlPopupDetail->getAll<CardDetailView>(SceneObject::Among::All)) {
        detail->SetDetailData(card, eDetailPopupType::Player);
    }
    UpdateControls();
}

// Call this in a growth mode only, as it dereferences currentView. Rows are hidden, not removed,
// and offersMaterial counts those still visible.
void OzmPanelPlayer::showMaterials() {
    const GrowthView& view = *currentView();
    for (OzmCtrlCard* row : m_playerList->m_ctrlView->rows<OzmCtrlCard>()) {
        const int id = row->GetID();
        row->setActive(id != m_targetID && !row->IsLock() && view.accepts(*row) && !view.holds(id));
    }
}

bool OzmPanelPlayer::offersMaterial() const {
    return m_playerList->m_ctrlView->GetVisibleChildCount() > 0;
}

void OzmPanelPlayer::OnClickCard() {
    OzmCtrlCard* card = m_playerList->selectedCard();
    if (!card) return;
    GrowthView* view = currentView();
    if (!view) return chooseTarget(*card);

    card->Focus(false);
    if (!GetTargetCard() || !OzmGlobal::IsDeleteablePlayer(*card, false) || card->m_bSubLineup) return;
    view->AddCard(*card);
    // Hides the row of the card just taken, and brings back one that the view has given up for it.
    showMaterials();
}

void OzmPanelPlayer::OnClickHelp() {
    OzmPanelManager::inst().OnClickHelp(toInt(kModes.at(toInt(m_curMode)).help));
}

void OzmPanelPlayer::OnSellCurrentPlayer() {
    const CPlayer* target = GetTargetCard();
    if (!target) return;
    if (isLocked(*target)) return toast(kCardIsLocked);

    // The card before the sold one is selected afterwards.
    const int soldID = std::exchange(m_targetID, 0);
    const std::vector<OzmCtrlCard*> rows = m_playerList->m_ctrlView->rows<OzmCtrlCard>();
    const auto sold = std::ranges::find(rows, soldID, &OzmCtrlCard::GetID);
    // With rows 11, 12 and 13, selling 12 makes 11 the target. Selling 11 leaves 0, and
    // UpdateTarget then takes the first row.
    if (sold != rows.end() && sold != rows.begin()) m_targetID = (*std::prev(sold))->GetID();
    OzmWebServer::inst().RequestSellPlayerCard(soldID);
}

bool OzmPanelPlayer::OnClickExit() {
    // The result also answers interceptBack, so the back action first leaves a growth mode.
    if (m_curMode == eMode::Base) return false;
    SetMode(eMode::Base);
    return true;
}

}  // namespace ozm
