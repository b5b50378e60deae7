#pragma once

#include "foundation/rules/Growth.hpp"
#include "platform/toolkit/widgets/Button.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "ui/controls/OzmCtrlPrice.hpp"

namespace ozm {

class OzmPanelPlayer;

CardStanding standingOf(const CPlayer& card);

/// What the player screen shows in a growth mode: the target, the materials chosen for it, and a preview.
class GrowthView : public OzmCtrl {
public:
    GrowthView();

    /// Shows the target: when the mode starts, and whenever the club's cards have changed.
    virtual void SetData(const CPlayer& target) = 0;
    /// Whether a card of the list is of a kind that this mode consumes.
    virtual bool accepts(const OzmCtrlCard& card) const = 0;
    /// The player has tapped such a card.
    virtual void AddCard(const OzmCtrlCard& card) = 0;
    /// Whether the card has been chosen as a material.
    virtual bool holds(int cardId) const = 0;
    /// Lets go of all materials.
    virtual void ClearCard() = 0;

protected:
    OzmPanelPlayer& screen() const;
    int targetID() const { return m_target.integer(eOzmMSGPlayer::ID); }

    virtual void OnClickApply() = 0;
    /// The player has confirmed, and the club still has the target.
    virtual void sendRequest() = 0;

    CPlayer m_target;
    Handle<Button> m_btnApply = part("btnApply");
    Handle<OzmCtrlPrice> m_price = part("btnApply");

private:
    void OnPopupOK(int handle);
};

}  // namespace ozm
