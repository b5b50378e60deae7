#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Singleton.hpp"
#include "platform/toolkit/layout/Prefab.hpp"
#include "squad/card/CardSort.hpp"

namespace ozm {

class OzmCtrlCard;
class OzmCtrlFieldItem;

/// What all lists and fields of cards share: the slot of each card while a squad is edited, the filtered and
/// sorted list, the selection and the drag. It follows the club's player list, whose indices it uses.
class OzmCardManager : public Singleton<OzmCardManager> {
public:
    OzmCardManager();

    /// Whether the cards changed without moving, so that a screen need only refill them. Asking lowers it.
    bool bChangedJustProperty() { return std::exchange(m_bChangedJustProperty, false); }
    /// Counts the changes of the club's player list.
    int revision() const { return m_revision; }

    /// Takes every card's slot from the server's squad.
    void MakeFMTList();
    /// Takes every card's slot from the preset that is being edited.
    void takeSlotsFromPreset();
    void SwapFMT(int first, int second);
    void ChagneFMT(int index, eOzmFormation slot);

    /// Sorts by the present settings, and has the shown screen redraw its cards.
    void UpdateSort();
    void SortCard(eCardSortPos filter, eCardSortType key, eCardSortOrder order);
    /// Improves the edited preset.
    void AutoSquad();

    /// The edited preset has been sent to the server, and counts as saved unless a refusal comes.
    void markSaved();
    void OnSaveAccepted() { m_savedBefore.reset(); }
    void OnSaveRefused();

    /// Puts a card into `m_srcPlayer` or `m_destPlayer` and focuses it, or empties one of them.
    static void SetPlayer(Handle<OzmCtrlCard>& selection, OzmCtrlCard* card);
    static void ClearPlayer(Handle<OzmCtrlCard>& selection) { SetPlayer(selection, nullptr); }
    void clearSelection();

    /// Only the selected source can be picked.
    void PickCard(OzmCtrlCard& card);
    void DragCard();
    /// Over a slot, the slot becomes the selection of its field, and the card's owner hears "OnMoveField". If
    /// the slot holds a card, that is selected next, and the owner hears "OnSwapCard" instead.
    void DropCard();

    void update() override;

    std::vector<eOzmFormation> m_listFMT;
    std::vector<int> m_listSorted;
    eCardSortPos m_sortPos = eCardSortPos::All;
    eCardSortType m_sortType = eCardSortType::Grade;
    eCardSortOrder m_sortOrder = eCardSortOrder::Desc;
    /// The squad that is being edited differs from the saved one.
    bool m_bChangedLineup = false;
    /// Raise it before a request whose reply changes cards without moving them.
    bool m_bChangedJustProperty = false;
    /// The scene's time at which the player list last changed. Training times count from it.
    float m_fLastUpdateTime = 0;

    Handle<Prefab> m_pfCardList;
    Handle<Prefab> m_pfCardSlot;
    Handle<Prefab> m_pfCardDetail;

    /// The card that was selected first, and the one that it is to change places with.
    Handle<OzmCtrlCard> m_srcPlayer;
    Handle<OzmCtrlCard> m_destPlayer;
    Handle<OzmCtrlCard> m_dragSelected;

private:
    void refresh();
    void forgetClub();
    void light(OzmCtrlFieldItem* slot);

    std::vector<int> m_cardIds;
    int m_revision = 0;
    /// The saved preset before the save that is on its way.
    std::optional<int> m_savedBefore;
    bool m_hasMoved = false;
    Handle<OzmCtrlFieldItem> m_dropTarget;
};

}  // namespace ozm
