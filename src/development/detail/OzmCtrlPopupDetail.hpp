#pragma once

#include <vector>

#include "protocol/eOzmMessage.hpp"
#include "squad/card/CardDetailView.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class Button;
class CardSheet;
class PrivateTacticsPage;

/// One of the club's cards in full, with all that can be done to it, and a second page for its private
/// tactics. The player screen has one of its own; the shared control serves the squad screen and the match.
class OzmCtrlPopupDetail : public OzmCtrl, public CardDetailView {
public:
    static constexpr eCtrl kId = eCtrl::PopupDetail;

    OzmCtrlPopupDetail();
    /// The one that the current screen uses, shown or not.
    static OzmCtrlPopupDetail& current();

    /// In a match it shows the private tactics of the record that the card holds, and hands a changed code
    /// to the card's owner in the message "OnUpdatePersonalTactics".
    void SetDetailData(OzmCtrlCard& card, eDetailPopupType type) override;
    /// Does nothing on the player screen.
    void OnClickExit();
    /// After a reply that has changed a slot: waits for the new card, and reopens the popup that was open.
    /// It must outlive the hiding of this view, so the caller runs it.
    Routine OnUpdatePopupData(eOzmMessage message, int result);
    void OnClickEquipDetach(int slot);

    void update() override;

private:
    enum class Page { Detail, Tactics };

    int cardID() const { return m_fpCardDetail->GetID(); }
    int cardIndex() const;
    bool isLive() const { return m_type == eDetailPopupType::LiveSquad; }
    bool isForSale() const;

    void fill(const CPlayer& record);
    void showTrade();
    void UpdateMode(Page page);
    Routine CalcTraining();
    void reopenSlotPopup();

    void OnClickCard();
    void OnClickChangeName();
    void OnClickRestoreName();
    void OnClickLock();
    void OnClickSell();
    void OnPopupOK(int handle);
    void OnClickExchange();
    void OnClickUpgrade();

    void OnClickEquipField(int slot);
    void OnClickEquipItem(int slot);
    void OnClickSkillItem(int slot);
    void OnClickTrainingField(int slot);
    void OnClickTrainingItem(int slot);
    void OnClickTrainingComplete();
    /// The tens are the eOzmSocketType plus 1, the ones the slot.
    void OnClickSocketInfo(int number);

    void OnClickPrivateTacticsOpen();
    void OnClickPrivateTacticsClose();
    void OnClickPrivateTacticsApply();
    void OnClickPrivateTacticsSave();

    eDetailPopupType m_type = eDetailPopupType::Squad;
    Handle<SceneObject> m_cardOwner;
    /// The card manager's revision of the player list that is shown.
    int m_revision = 0;
    /// The argument with which a slot's popup was last opened.
    int m_iSelectedSocketIndex = 0;
    bool m_bIsUpdating = false;

    Handle<OzmCtrlCard> m_fpCardDetail = part("bigCard");
    Handle<CardSheet> m_ctrlDetail;
    Handle<PrivateTacticsPage> m_ctrlTactics;
    Handle<Label> m_lblTacticsName = part("lblTacticsName");
    Handle<SceneObject> m_scrim = part("scrim");
    Handle<SceneObject> m_objHistory = part("history");
    Handle<Label> m_lblTrainingState = part("lblTrainingState");
    Handle<SceneObject> m_btnTrainingComplete = part("btnCompleteCamp");
    Handle<SceneObject> m_btnLock = part("btnLock");
    Handle<SceneObject> m_btnUnlock = part("btnUnlock");
    Handle<SceneObject> m_btnTactics = part("btnPrivateTactics");
    Handle<SceneObject> m_btnExit = part("btnCloseDetail");
    Handle<SceneObject> m_btnApply = part("btnApplyTactics");
    Handle<SceneObject> m_rootTrade = part("trade");
    Handle<Button> m_btnUpgrade;
    Handle<Button> m_btnExchange;
    Handle<Button> m_btnRelease;
};

}  // namespace ozm
