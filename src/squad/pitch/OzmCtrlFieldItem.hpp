#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

class OzmCheckboxOption;
class OzmCtrlCard;

/// The overlay of a slot that tells how well the selected card would play there.
class OzmCtrlFieldItemFormation : public OzmCtrl {
public:
    void SetPercent(int percent);

private:
    Handle<Label> m_lblPercent = part("lblPercent");
    Handle<Widget> m_sprBG = part("sprBG");
};

/// A <cardSlot>: a place of a field for at most one card.
class OzmCtrlFieldItem : public OzmCtrl {
public:
    OzmCtrlFieldItem();

    /// Its place in its field, which on the pitch is its eOzmFormation.
    int number() const;
    OzmCtrlCard* GetCard() const;
    /// Destroys its card at once.
    void clear();
    /// Becomes the selection of its field.
    void select();

    /// Hides the overlay. Its card offers to be swapped when both are true.
    void SetEnable(bool enable, bool playerInList);
    /// Shows how well a starter would fit here.
    void SetAvailable(const OzmCtrlCard& player, bool playerInList);
    /// Lights up under a dragged card.
    void setLit(bool lit) { m_glow->setActive(lit); }

    void update() override;

    Handle<SceneObject> m_trmCardPos = part("cardPos");
    /// The descendant "fit", if there is one.
    Handle<SceneObject> m_itemFormation = object().find("fit");

private:
    int fitOf(const OzmCtrlCard& card) const;

    Handle<OzmCheckboxOption> m_option;
    Handle<SceneObject> m_glow = part("glow");
    /// Marks a card that stands out of position. Only the pitch has it.
    Handle<Label> m_lblMisfit;
};

}  // namespace ozm
