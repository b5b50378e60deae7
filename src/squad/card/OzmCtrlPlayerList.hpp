#pragma once

#include <map>

#include "platform/toolkit/Widgets.hpp"
#include "squad/card/CardSort.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The layout squad/OzmCtrlPlayerList: the club's cards, under the controls of the card manager's filter and
/// order. Its screen calls `fill` whenever it redraws its cards.
class OzmCtrlPlayerList : public OzmCtrl {
public:
    enum class eType { Squad, Player };

    explicit OzmCtrlPlayerList(Attributes& attributes);

    /// Goes back to the filter All and unlocks the controls.
    void OnEnableSort();
    /// Sets a filter that the player cannot change.
    void UpdateForceSortPos(eCardSortPos filter);

    /// Makes the rows those of the card manager's sorted list, all shown and none focused. A card keeps its
    /// row for as long as the club owns it, and a row is only filled again when the player list has changed.
    void fill(SceneObject& owner);
    void scrollToStart() { m_ctrlView->scrollView().setPosition(0); }
    /// Shows how many cards the club owns, and how many it may own.
    void showCount();

    /// The row of a card, unless the filter leaves it out.
    OzmCtrlCard* GetCard(int cardId) const { return m_ctrlView->find<OzmCtrlCard>(cardId); }
    OzmCtrlCard* GetCard(const CPlayer& card) const { return GetCard(card.integer(eOzmMSGPlayer::ID)); }
    OzmCtrlCard* selectedCard() const { return OzmCtrlCard::selectedIn(m_ctrlView->checkbox()); }
    void SetHide(bool hide) { Widget::of(object())->setAlpha(hide ? 0 : 1); }

    void onEnable() override;
    void lateUpdate() override;

    /// It shows its own note while no row is visible.
    Handle<OzmCtrlList> m_ctrlView = part("view");

private:
    struct Row {
        Handle<OzmCtrlCard> card;
        /// The card manager's revision that it shows.
        int revision = -1;
    };

    void InitSort();
    void SetControls(bool enable);
    void OnChangeSortPos(eCardSortPos filter);
    void OnChangeSortType(eCardSortType key);
    void OnChangeSortOrder(bool descending);
    OzmCtrlCard& rowOf(int index, SceneObject& owner);
    void preparePictures();

    eType m_eType = eType::Squad;
    /// By card id.
    std::map<int, Row> m_rows;
    /// Whether the rows have changed since the last frame, and whether every row's pictures are ready.
    bool m_isRefilled = false;
    bool m_arePicturesReady = false;

    Handle<Label> m_lblCount = part("lblCount");
    Handle<DropDown> m_popupFilter = part("popupFilter");
    Handle<DropDown> m_popupKey = part("popupKey");
    Handle<Toggle> m_toogleOrder = part("tglOrder");
    Handle<Sprite> m_sprlistIcon = part("sprListIcon");
    /// Where the rows wait that the filter leaves out.
    Handle<SceneObject> m_unlisted = part("unlisted");
};

}  // namespace ozm
