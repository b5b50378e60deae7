/*
 * Keeps the slots, the sorted list, the selection and the dragged card in step with the club's
 * player list. When that list is dirty, update calls refresh, which reads the presets anew, lays
 * unsaved edits back where they still fit, and rebuilds the slots and, if needed, the sorted list.
 * A save counts at once through markSaved, and OnSaveRefused takes it back. A drag runs from
 * PickCard through DragCard to DropCard, with the slot under the pointer kept in m_dropTarget.
 */
#include "squad/card/OzmCardManager.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/Formulas.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/scene/Input.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "squad/pitch/OzmCtrlFieldItem.hpp"
#include "squad/pitch/SquadRules.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGPlayer;

constexpr float kLiftedScale = 1.12f;
constexpr float kGlideSeconds = 0.12f;

CPlayerList& clubCards() {
    return OzmClubManager::inst().m_cMyPlayerList;
}
SquadPresets& presets() {
    return OzmDataManager::inst().squadPresets;
}

sDataSquadItem serverSquad() {
    const CClubInfo& club = OzmClubManager::inst().m_cMyClubInfo;
    sDataSquadItem squad;
    squad.m_mTactics = {club.integer(eOzmMSGClubInfo::TeamInstructionAttack),
                        club.integer(eOzmMSGClubInfo::TeamInstructionDefense)};
    // The roles are read from the columns counted from Captain, so m_mRole has to keep the order
    // of those columns.
    for (int role = 0; role < std::ssize(squad.m_mRole); ++role)
        squad.m_mRole[role] = club.integer(columnAfter(eOzmMSGClubInfo::Captain, role));
    for (const CPlayer& card : clubCards())
        squad.m_mPlayer[card.integer(Column::ID)] = card.as<eOzmFormation>(Column::Formation);
    return squad;
}

bool followsSquadRules(const sDataSquadItem& preset) {
    std::vector<SquadCard> cards;
    // A preset holds only card ids and slots, so the position and the base license that the rules
    // need are looked up in the club.
    for (const auto& [cardId, slot] : preset.m_mPlayer) {
        const CPlayer& card = OzmClubManager::inst().GetPlayerbyPlayerID(cardId);
        cards.push_back({.position = card.as<eOzmPosition>(Column::Position),
                         .slot = slot,
                         .baseId = OzmGlobal::GetBaseLicense(card.integer(Column::License))});
    }
    return keepsSquadRules(cards);
}

/// Lays unsaved edits over a preset that has just been read anew. A camp's comings and goings stay.
void restoreEdits(sDataSquadItem& preset, const sDataSquadItem& edits) {
    preset.m_mTactics = edits.m_mTactics;
    preset.m_mRole = edits.m_mRole;
    for (auto& [cardId, slot] : preset.m_mPlayer) {
        // Squad slots are emptied before the edits are laid on, or a card that the edits had taken
        // out would come back. A card in the squad on the server but in Reserve in the edits ends
        // in Reserve.
        if (isInSquad(slot)) slot = eOzmFormation::Reserve;
        const auto edit = edits.m_mPlayer.find(cardId);
        if (edit != edits.m_mPlayer.end() && isInSquad(edit->second)) slot = edit->second;
    }
}

/// The index of the player card that the club gained last.
std::optional<int> newestPlayer() {
    std::optional<int> newest;
    for (int index = 0; index < clubCards().size(); ++index) {
        const auto type = clubCards()[index].as<eOzmCardType>(Column::CardType);
        const bool isPlayer = type == eOzmCardType::Normal || type == eOzmCardType::Hero;
        const int id = clubCards()[index].integer(Column::ID);
        // The highest id counts as the newest, wherever the card stands in the list. A club
        // without player cards gives an empty result.
        if (isPlayer && (!newest || id > clubCards()[*newest].integer(Column::ID))) newest = index;
    }
    return newest;
}

int sortKey(const CPlayer& card, eCardSortType key) {
    if (key != eCardSortType::Name)
        return card.integer(key == eCardSortType::Grade ? Column::Grade : Column::Level);
    // Negated, so that the default order runs from A to Z.
    const int baseId = OzmGlobal::GetBaseLicense(card.integer(Column::License));
    // Only the first character counts, so names with the same initial tie and are ordered by
    // position. "A" gives -65 and "B" gives -66, and a descending sort puts -65 first.
    return -static_cast<int>(utf8::decode(OzmDataManager::GetString("player", baseId))[0]);
}

}  // namespace

OzmCardManager::OzmCardManager() {
    // The prefabs below are parts of this layout, so it has to be instantiated before they are
    // looked up.
    Layouts::current().instantiate("squad/Cards", object());
    m_pfCardList = part("pfCardList").as<Prefab>();
    m_pfCardSlot = part("pfCardSlot").as<Prefab>();
    m_pfCardDetail = part("pfCardDetail").as<Prefab>();
    OzmClubManager::inst().whenClubChanges([this] { forgetClub(); });
}

void OzmCardManager::forgetClub() {
    m_bChangedLineup = m_bChangedJustProperty = false;
    // A refusal that arrives after the club has changed then finds nothing to restore, and leaves
    // the new club's presets alone.
    m_savedBefore.reset();
    m_listFMT.clear();
    m_listSorted.clear();
}

void OzmCardManager::update() {
    if (clubCards().GetDirty()) refresh();
}

void OzmCardManager::refresh() {
    ++m_revision;
    m_fLastUpdateTime = scene().time();

    // The sorted list holds indices, so it is only any good while the same cards stand in the same order.
    std::vector<int> ids;
    for (const CPlayer& card : clubCards()) ids.push_back(card.integer(Column::ID));
    // The exchange stores the new ids and yields the old ones. If a card came, went or changed its
    // place, the old indices no longer hold, so the flag falls and the list is sorted again below.
    if (std::exchange(m_cardIds, ids) != ids) m_bChangedJustProperty = false;

    const bool keepsEdits = m_bChangedJustProperty && m_bChangedLineup;
    // This has to be a copy taken before ReadSquad, which replaces what the presets hold.
    const sDataSquadItem edits = presets().edited();
    presets().ReadSquad(OzmClubManager::inst().GetMyClubID(), serverSquad(),
                        [](const sDataSquadItem& preset) { return followsSquadRules(preset); });
    if (keepsEdits) restoreEdits(presets().edited(), edits);

    // During a match the slots hold the substitutions that were made in it.
    if (!OzmPanelManager::IsVaildPanel(eOzmPanel::Live)) keepsEdits ? takeSlotsFromPreset() : MakeFMTList();
    // With the same ids in the same order, the indices in m_listSorted still hold and a redraw is
    // enough. The flag is not lowered here, so that the screen can still ask for it through
    // bChangedJustProperty().
    m_bChangedJustProperty ? OzmPanelManager::ReserveUpdateCard() : UpdateSort();
}

void OzmCardManager::MakeFMTList() {
    m_listFMT.clear();
    // Slots are pushed in the order of the player list, so entry i belongs to card i. Every index
    // into m_listFMT relies on this.
    for (const CPlayer& card : clubCards()) m_listFMT.push_back(card.as<eOzmFormation>(Column::Formation));
}

void OzmCardManager::takeSlotsFromPreset() {
    m_listFMT.clear();
    for (const CPlayer& card : clubCards())
        m_listFMT.push_back(presets().GetSquadFormation(card.integer(Column::ID)));
}

void OzmCardManager::SwapFMT(int first, int second) {
    // An index outside the list throws here, before anything has changed. Only m_listFMT is
    // altered, not the edited preset.
    std::swap(m_listFMT.at(first), m_listFMT.at(second));
    m_bChangedLineup = true;
}

void OzmCardManager::ChagneFMT(int index, eOzmFormation slot) {
    m_listFMT.at(index) = slot;
    m_bChangedLineup = true;
}

void OzmCardManager::UpdateSort() {
    SortCard(m_sortPos, m_sortType, m_sortOrder);
    OzmPanelManager::ReserveUpdateCard();
}

void OzmCardManager::SortCard(eCardSortPos filter, eCardSortType key, eCardSortOrder order) {
    // The squad screen's pitch needs its cards whatever the filter.
    const bool keepsSquad = OzmPanelManager::IsVaildPanel(eOzmPanel::Squad);
    std::vector<SortedCard> passed;
    for (int index = 0; index < clubCards().size(); ++index) {
        const CPlayer& card = clubCards()[index];
        const auto position = card.as<eOzmPosition>(Column::Position);
        // The filter goes by the slot in the edited preset, not by the one in m_listFMT.
        const eOzmFormation slot = presets().GetSquadFormation(card.integer(Column::ID));
        if (IsValid(filter, position, slot) || (keepsSquad && isInSquad(slot)))
            passed.push_back({index, position, sortKey(card, key)});
    }
    m_listSorted = sortedIndices(std::move(passed), order);
}

void OzmCardManager::AutoSquad() {
    std::vector<SquadCard> cards;
    for (const CPlayer& card : clubCards()) {
        cards.push_back({card.as<eOzmPosition>(Column::Position),
                         presets().GetSquadFormation(card.integer(Column::ID)),
                         OzmGlobal::GetBaseLicense(card.integer(Column::License)),
                         card.integer(Column::Grade), card.integer(Column::Level)});
    }
    // The entries stand in the order of the player list and have to stay so: the index from
    // newestPlayer and the loop that writes the slots back both use it to pair an entry with its
    // card.
    improveSquad(cards);
    // The basic tutorial has just signed a player, and its line-up step shows him in the side.
    if (OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic)) {
        if (const std::optional<int> newest = newestPlayer()) fieldCard(cards, *newest);
    }
    for (int index = 0; index < std::ssize(cards); ++index)
        presets().SetSquadFormation(clubCards()[index].integer(Column::ID), cards[index].slot);

    // The slots are copied only after the preset has been written, since they are read from it.
    // The cards have moved, so the flag for mere property changes has to fall as well.
    takeSlotsFromPreset();
    m_bChangedLineup = true;
    m_bChangedJustProperty = false;
    UpdateSort();
}

void OzmCardManager::markSaved() {
    m_bChangedJustProperty = true;
    m_bChangedLineup = false;
    // The edited preset becomes the saved one, and the former is kept for a refusal. With 0 saved
    // and 2 edited, m_squadSaved becomes 2 and m_savedBefore 0, and a refusal brings back 0.
    m_savedBefore = std::exchange(presets().m_squadSaved, presets().m_squadCurEdit);
    presets().SaveSquad();
}

void OzmCardManager::OnSaveRefused() {
    m_bChangedJustProperty = false;
    // Without a save on its way there is nothing to take back, for instance after OnSaveAccepted
    // or forgetClub.
    if (!m_savedBefore) return;
    presets().m_squadSaved = *std::exchange(m_savedBefore, {});
    presets().SaveSquad();
    m_bChangedLineup = true;
    OzmPanelManager::ReserveUpdatePanel();
}

void OzmCardManager::SetPlayer(Handle<OzmCtrlCard>& selection, OzmCtrlCard* card) {
    // The old card loses its focus before the new one gains it, so choosing the same card again
    // leaves it focused.
    if (selection) selection->Focus(false);
    selection = card;
    if (card) card->Focus(true);
}

void OzmCardManager::clearSelection() {
    ClearPlayer(m_srcPlayer);
    ClearPlayer(m_destPlayer);
}

void OzmCardManager::PickCard(OzmCtrlCard& card) {
    if (&card != m_srcPlayer) return;
    m_dragSelected = card;
    // A press alone is not a move. If no DragCard follows, DropCard leaves the card where it is.
    m_hasMoved = false;
}

void OzmCardManager::DragCard() {
    if (!m_dragSelected) return;
    SceneObject& card = m_dragSelected->object();
    // Runs on the first step of a drag only. A glide still under way from an earlier drop is
    // stopped, as it would pull against the pointer.
    if (!std::exchange(m_hasMoved, true)) {
        scene().tweens().stop(card, kPositionChannel);
        Widget::of(card)->layer = Layer::Dragged;
        card.scale = Vec3(kLiftedScale);
    }
    Widget::of(card)->moveTo(scene().input().pointer());

    const SceneObject* under = scene().input().objectUnderPointer(&card);
    OzmCtrlFieldItem* slot = under ? under->getInParents<OzmCtrlFieldItem>() : nullptr;
    // The slot in which the card already lies is no target, so a release over it sends no message
    // and the card glides back.
    light(slot && !slot->object().contains(card) ? slot : nullptr);
}

// Keeps m_dropTarget equal to the slot that is lit, so that at most one is. Null puts the light
// out.
void OzmCardManager::light(OzmCtrlFieldItem* slot) {
    if (slot == m_dropTarget) return;
    if (m_dropTarget) m_dropTarget->setLit(false);
    m_dropTarget = slot;
    if (slot) slot->setLit(true);
}

void OzmCardManager::DropCard() {
    // The drag is ended and the target remembered before light(nullptr) clears it, so the owner's
    // handler below already finds m_dragSelected empty.
    const Handle<OzmCtrlCard> card = std::exchange(m_dragSelected, {});
    OzmCtrlFieldItem* slot = m_dropTarget;
    light(nullptr);
    if (!card || !m_hasMoved) return;

    Widget::of(card->object())->layer.reset();
    card->object().scale = Vec3(1);
    if (slot) {
        slot->select();
        if (slot->GetCard()) slot->GetCard()->select();
        card->owner()->send(slot->GetCard() ? "OnSwapCard" : "OnMoveField");
    }
    // The handler behind send may do away with the card, so the handle is tested again before the
    // card is used.
    if (!card) return;

    // It glides to its new place, or back to its old one.
    Widget::of(card->object())->moveTo(scene().input().pointer());
    // The position is relative to the parent, so zero means the new slot if the handler has moved
    // the card there, and the old one otherwise.
    tweenPosition(card->object(), Vec3(0), {.duration = kGlideSeconds});
}

}  // namespace ozm
