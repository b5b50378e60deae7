#pragma once

#include "ui/Controls.hpp"

namespace ozm {

/// One camp on offer.
class OzmCtrlItemTrainingNation : public OzmCtrl {
public:
    void SetData(const sDataTraining& camp);

private:
    Handle<Sprite> m_sprCamp = part("sprCamp");
    Handle<Sprite> m_sprNation = part("sprNation");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblAdven = part("lblAdven");
    Handle<Label> m_lblPanal = part("lblPanal");
    Handle<Label> m_lblPeriod = part("lblPeriod");
    Handle<Label> m_lblPrice = part("lblPrice");
};

/// Chooses the camp for one training slot of a card.
class OzmCtrlPopupTraining : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupTraining;

    OzmCtrlPopupTraining();

    void SetPopup(int playerID, int slot);
    /// The server has let the card go to the chosen camp.
    void OnTrainingStarted();

private:
    bool isInAnotherSlot(int camp) const;
    void OnClickNation(int camp);
    void OnClickApply();
    void OnPopupOK(int handle);

    int m_iSelectedNation = -1;
    int m_playerID = -1;
    int m_slot = -1;

    Handle<OzmCtrlList> m_ctrlView = part("camps");
    Handle<Button> m_btnStart = part("btnStart");
};

}  // namespace ozm
