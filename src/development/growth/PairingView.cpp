/*
 * Keeps a target and at most one material, and redraws the whole pairing whenever either changes;
 * subclasses supply the price and the preview.
 */
#include "development/growth/PairingView.hpp"

#include "development/Questions.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {

void PairingView::SetData(const CPlayer& target) {
    m_target = target;
    redraw();
}

void PairingView::AddCard(const OzmCtrlCard& card) {
    // Replaces an earlier material, whose row can then be offered again because holds no longer
    // matches it.
    m_material = card.temp;
    // Comes before the animation, since it fills and activates the material's card.
    redraw();
    m_detailPlayerScr2->PlayAnimation();
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Appear);
    if (wastesEnhancement(*m_material)) warn(object(), "cautionEnchanced");
}

void PairingView::redraw() {
    const bool isPaired = m_material.has_value();
    m_detailPlayerScr1->SetPlayerData(eDisplayCardType::Detail, m_target);
    if (isPaired) m_detailPlayerScr2->SetPlayerData(eDisplayCardType::Detail, *m_material);
    m_detailPlayerScr2->setActive(isPaired);
    m_result->setActive(isPaired);
    m_rtEffect->SetEnable(isPaired);
    m_price->SetPrice(price());
    m_btnApply->setEnabled(isPaired);
    SetReslutPreview();
}

}  // namespace ozm
