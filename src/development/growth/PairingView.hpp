#pragma once

#include <optional>

#include "development/growth/GrowthView.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"

namespace ozm {

/// A <pairingView>: a mode that joins the target and one other card.
class PairingView : public GrowthView {
public:
    void SetData(const CPlayer& target) override;
    void AddCard(const OzmCtrlCard& card) override;
    bool holds(int cardId) const override { return m_material && materialID() == cardId; }
    void ClearCard() override { m_material.reset(); }

protected:
    virtual int price() const = 0;
    /// Shows what the target and the material will become, or asks for a material.
    virtual void SetReslutPreview() = 0;
    /// Whether the enhancements of a card that is used up go to waste.
    virtual bool wastesEnhancement(const CPlayer& card) const { return standingOf(card).enhance > 0; }

    int materialID() const { return m_material.value().integer(eOzmMSGPlayer::ID); }
    void redraw();

    std::optional<CPlayer> m_material;
    Handle<Label> m_lblResult = part("lblResult");

private:
    Handle<OzmCtrlCard> m_detailPlayerScr1 = part("target");
    Handle<OzmCtrlCard> m_detailPlayerScr2 = part("material");
    Handle<SceneObject> m_result = part("result");
    Handle<OzmRenderTargetEffect> m_rtEffect = part("resultFlash");
};

}  // namespace ozm
